#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/in_app_store.h"
#include "platform/stores/file_system.h"

namespace ruvi {

class IClock;

// An in-app store that really works on this machine, as a demo store: it charges nothing, so its
// products are free (NO_CURRENCY, price 0) whatever list prices the catalogue gives for a real
// store. The catalogue comes from a JSON file of the game's content, the player confirms each
// purchase on the store's sheet, and every purchase
// is kept in a ledger in the data folder ("purchases.json", written atomically) with its state:
// "paid" until the game completes it, then "delivered". A payment the ledger cannot record (a
// full disk) is refused before anyone is told of it. A setting file in the settings folder
// ("store.json": {"declinePayments": true}) makes the store decline every payment, to try the
// failure path.
class LocalStore : public IInAppStore {
public:
    static constexpr const char* LEDGER_FILE = "purchases.json";
    static constexpr const char* SETTINGS_FILE = "store.json";
    static constexpr const char* CATALOGUE_FILE = "store.json";  // in the content folder

    // Problems with the catalogue, the ledger or the settings are logged (naming the file, the
    // place and the rule); a broken ledger is kept aside and no purchase of it is lost silently.
    // The ledger is written through `files`, which must outlive the store.
    LocalStore(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder,
               const std::filesystem::path& settingsFolder, const IClock& clock,
               IFileSystem& files = RealFileSystem());

    void SetSheet(IPurchaseSheet* sheet) { sheet_ = sheet; }

    bool IsReady() const override { return !catalogue_.empty(); }
    const StoreProduct* GetProduct(const std::string& productId) const override;
    void SetListener(IStoreListener* listener) override { listener_ = listener; }
    void Buy(const std::string& productId) override;
    std::vector<StorePurchase> Owed() const override;
    void Complete(const std::string& token) override;

    const std::vector<StoreProduct>& Catalogue() const { return catalogue_; }
    // Every purchase of the ledger as it is on disk, for the player and tests.
    const nlohmann::json& Ledger() const { return ledger_; }

    // The catalogue of a content folder, with one message per problem.
    static std::vector<StoreProduct> LoadCatalogue(const std::filesystem::path& file,
                                                   std::vector<std::string>& problems);
    // Whatever in a ledger's object the store would not have written, one message per fault
    // naming the JSON path and the rule ("/purchases/0/state: must be …").
    static std::vector<std::string> CheckLedger(const nlohmann::json& object);

private:
    void Paid(const StoreProduct& product);
    void Fail(const std::string& productId, const std::string& reason);
    // False (and logged) when the ledger could not be written.
    bool WriteLedger();
    bool LedgerOnDiskHolds(const std::string& token) const;

    std::vector<StoreProduct> catalogue_;
    std::filesystem::path ledgerFile_;
    const IClock& clock_;
    IFileSystem& files_;
    bool declinePayments_ = false;
    nlohmann::json ledger_ = nlohmann::json::array();
    IPurchaseSheet* sheet_ = nullptr;
    IStoreListener* listener_ = nullptr;
    bool asking_ = false;
};

}  // namespace ruvi
