/*
 * Sells catalogue products without real money and keeps a ledger on disk of what was paid and what
 * was handed over. The constructor loads the products, the decline switch and the earlier ledger.
 * Buy asks the sheet, and a confirmed purchase goes to Paid, which writes it down before the
 * listener hears of it. The game grants the goods and then calls Complete, which marks the entry
 * delivered. Owed lists entries still marked paid, so a purchase cut short by a crash can be
 * granted after the next start.
 */
#include "platform/services/local_store.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "platform/services/clock.h"
#include "platform/services/utc_time.h"
#include "platform/stores/atomic_file_writer.h"
#include "platform/stores/json_numbers.h"
#include "platform/stores/json_object_file.h"
#include "platform/stores/outside_ranges.h"
#include "platform/stores/read_file_bytes.h"

namespace ruvi {

namespace {

constexpr const char* PAID = "paid";
constexpr const char* DELIVERED = "delivered";
constexpr const char* PURCHASES = "purchases";
constexpr std::size_t MAX_TOKEN_BYTES = 256;

// Accepts 1 to 64 ASCII letters, digits, '_' or '.', whatever the locale: "pearls_100" passes,
// "pearls-100" fails on the hyphen.
bool PlainId(const std::string& id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    });
}

// Turns broken JSON and read errors into messages. A broken file is still returned with its state,
// which the constructor needs to move a bad ledger aside; a missing file adds no message, so the
// caller decides whether that matters.
JsonObjectFile ReadOrReport(const std::filesystem::path& file, std::vector<std::string>& problems,
                            std::size_t maxBytes = input_limits::MAX_SETTINGS_FILE_BYTES) {
    try {
        JsonObjectFile read = ReadJsonObjectFile(file, maxBytes);
        if (read.state == JsonObjectFile::State::BROKEN) {
            problems.push_back(fmt::format("{} at /: {}", file.string(), read.problem));
        }
        return read;
    } catch (const std::system_error& e) {
        problems.push_back(fmt::format("{}: {}", file.string(), e.what()));
        return {};
    }
}

bool IsUtcTime(const nlohmann::json& value) {
    if (!value.is_string()) return false;
    try {
        ParseUtcTime(value.get<std::string>());
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// Every key an entry of the ledger may hold, with its rule.
struct LedgerField {
    const char* key;
    bool required;
    // Called only for a key that is present, but with a value of whatever JSON type the file
    // holds, so the type is tested before get.
    bool (*valid)(const nlohmann::json&);
    const char* rule;
};

// CheckLedger takes both the value rules and the permitted keys from this table; a new key written
// by Paid or Complete needs a row here, or it is reported as unknown.
const LedgerField LEDGER_FIELDS[] = {
    {"token", true,
     [](const nlohmann::json& v) {
         return v.is_string() && !v.get<std::string>().empty() && v.get<std::string>().size() <= MAX_TOKEN_BYTES;
     },
     "must be the store's id of the purchase, a text of 1 to 256 bytes"},
    {"productId", true, [](const nlohmann::json& v) { return v.is_string() && PlainId(v.get<std::string>()); },
     "must be a product id of letters, digits, '_' and '.'"},
    {"state", true, [](const nlohmann::json& v) { return v == PAID || v == DELIVERED; },
     "must be \"paid\" or \"delivered\""},
    {"pearls", false,
     [](const nlohmann::json& v) {
         const auto n = JsonIntegerAs<int>(v);
         return n && *n > 0;
     },
     "must be a whole number of pearls above 0"},
    {"price", false,
     [](const nlohmann::json& v) {
         const auto n = JsonNumberAsDouble(v);
         return n && std::isfinite(*n) && *n >= 0;
     },
     "must be a price of 0 or more"},
    {"currency", false, [](const nlohmann::json& v) { return v.is_string() && v.get<std::string>().size() == 3; },
     "must be a three-letter currency code"},
    {"time", false, IsUtcTime, "must be a UTC time such as \"2026-12-23T07:15:00.000000Z\""},
    {"delivered", false, IsUtcTime, "must be a UTC time such as \"2026-12-23T07:15:00.000000Z\""},
};

}  // namespace

// Goes on after a faulty entry, so one call can report several. It is stricter than the
// constructor, which keeps an entry that has a token and a product id.
std::vector<std::string> LocalStore::CheckLedger(const nlohmann::json& object) {
    std::vector<std::string> problems;
    for (const auto& [key, value] : object.items()) {
        if (key != PURCHASES) problems.push_back(fmt::format("/{}: not a key of the ledger", key));
    }
    const auto list = object.find(PURCHASES);
    if (list == object.end()) return problems;
    if (!list->is_array()) {
        problems.push_back(fmt::format("/{}: must be an array of purchases", PURCHASES));
        return problems;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string at = fmt::format("/{}/{}", PURCHASES, i);
        if (!entry.is_object()) {
            problems.push_back(at + ": must be an object");
            continue;
        }
        for (const LedgerField& field : LEDGER_FIELDS) {
            const auto found = entry.find(field.key);
            // An absent key is a fault only when required; a present one must pass its rule even
            // if optional. Leaving out pearls is fine, while pearls of 0 is reported.
            if (found == entry.end() ? field.required : !field.valid(*found)) {
                problems.push_back(fmt::format("{}/{}: {}", at, field.key, field.rule));
            }
        }
        for (const auto& item : entry.items()) {
            // A named key, not a structured binding: clang cannot capture those.
            const std::string& key = item.key();
            const bool known = std::any_of(std::begin(LEDGER_FIELDS), std::end(LEDGER_FIELDS),
                                           [&name = key](const LedgerField& f) { return name == f.key; });
            if (!known) problems.push_back(fmt::format("{}/{}: not a key of a purchase", at, key));
        }
    }
    return problems;
}

// Keeps the entries that pass every check, in file order. Checking an entry stops at its first
// fault, so a bad id together with a bad price gives one message, about the id. Repeated ids are
// not filtered; GetProduct finds the first.
std::vector<StoreProduct> LocalStore::LoadCatalogue(const std::filesystem::path& file,
                                                    std::vector<std::string>& problems) {
    std::vector<StoreProduct> products;
    const JsonObjectFile read = ReadOrReport(file, problems);
    if (read.state == JsonObjectFile::State::MISSING) {
        problems.push_back(fmt::format("{}: file: is missing; the store sells nothing", file.string()));
        return products;
    }
    const auto list = read.object.find("products");
    if (list == read.object.end() || !list->is_array()) {
        // A broken file was already reported by ReadOrReport, so only one that loaded gets this
        // message.
        if (read.state == JsonObjectFile::State::LOADED) {
            problems.push_back(fmt::format("{} at /products: must be an array of products", file.string()));
        }
        return products;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string at = fmt::format("{} at /products/{}", file.string(), i);
        if (!entry.is_object()) {
            problems.push_back(at + ": must be an object");
            continue;
        }
        StoreProduct product;
        const auto id = entry.find("id");
        const auto pearls = entry.find("pearls");
        const auto price = entry.find("price");
        const auto currency = entry.find("currency");
        if (id == entry.end() || !id->is_string() || !PlainId(id->get<std::string>())) {
            problems.push_back(at + "/id: must be a product id of letters, digits, '_' and '.'");
            continue;
        }
        product.id = id->get<std::string>();
        // The range table must have a pearls row under CATALOGUE_FILE, as the result is
        // dereferenced directly; the price lookup below needs its row too.
        const OutsideRange& pearlRange = *FindOutsideRange(CATALOGUE_FILE, "pearls");
        const auto count = pearls == entry.end() ? std::nullopt : JsonIntegerAs<int>(*pearls);
        if (!count || !pearlRange.Holds(*count)) {
            problems.push_back(at + "/pearls: must be a whole number of pearls " + pearlRange.Text());
            continue;
        }
        product.pearls = *count;
        const OutsideRange& priceRange = *FindOutsideRange(CATALOGUE_FILE, "price");
        const auto amount = price == entry.end() ? std::nullopt : JsonNumberAsDouble(*price);
        if (!amount || !priceRange.Holds(*amount)) {
            problems.push_back(at + "/price: must be a price " + priceRange.Text());
            continue;
        }
        product.price = *amount;
        if (currency == entry.end() || !currency->is_string() || currency->get<std::string>().size() != 3) {
            problems.push_back(at + "/currency: must be a three-letter currency code");
            continue;
        }
        product.currency = currency->get<std::string>();
        products.push_back(product);
    }
    return products;
}

LocalStore::LocalStore(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder,
                       const std::filesystem::path& settingsFolder, const IClock& clock, IFileSystem& files)
    : ledgerFile_(dataFolder / LEDGER_FILE), clock_(clock), files_(files) {
    std::vector<std::string> problems;
    catalogue_ = LoadCatalogue(contentFolder / CATALOGUE_FILE, problems);
    // No money changes hands here: no price is shown, recorded or reported as paid.
    for (StoreProduct& product : catalogue_) {
        // LoadCatalogue has already dropped entries without a valid price, so the file still needs
        // one although it is replaced here. Paid copies these replaced values into the ledger.
        product.price = 0;
        product.currency = NO_CURRENCY;
    }

    const JsonObjectFile settings = ReadOrReport(settingsFolder / SETTINGS_FILE, problems);
    if (const auto decline = settings.object.find("declinePayments"); decline != settings.object.end()) {
        if (decline->is_boolean()) {
            declinePayments_ = decline->get<bool>();
        } else {
            problems.push_back(
                fmt::format("{} at /declinePayments: must be true or false", (settingsFolder / SETTINGS_FILE).string()));
        }
    }

    // Delivered purchases stay in the ledger and it grows with each sale, so it is read with its
    // own size limit instead of the settings default.
    const JsonObjectFile ledger = ReadOrReport(ledgerFile_, problems, input_limits::MAX_SAVE_FILE_BYTES);
    if (ledger.state == JsonObjectFile::State::BROKEN) {
        // Kept for a person to look at: it may list purchases still owed.
        std::error_code ignored;
        // WriteLedger replaces ledgerFile_, so the broken file is moved out of its way first. This
        // overload reports a failure without throwing, and the store starts either way.
        std::filesystem::rename(ledgerFile_, ledgerFile_.string() + ".corrupt-" + FormatUtcStamp(clock_.UtcNow()),
                                ignored);
    }
    if (const auto list = ledger.object.find(PURCHASES); list != ledger.object.end() && list->is_array()) {
        for (const nlohmann::json& entry : *list) {
            // Owed returns these two values and Complete searches by the token, so an entry
            // lacking either could not be settled. An entry with an unknown state is kept but not
            // owed.
            if (entry.is_object() && entry.value("token", "") != "" && entry.value("productId", "") != "") {
                ledger_.push_back(entry);
            } else {
                problems.push_back(fmt::format("{} at /purchases: an entry without token or product is dropped",
                                               ledgerFile_.string()));
            }
        }
    }
    for (const std::string& problem : problems) spdlog::warn("store: {}", problem);
}

const StoreProduct* LocalStore::GetProduct(const std::string& productId) const {
    auto found = std::find_if(catalogue_.begin(), catalogue_.end(),
                              [&productId](const StoreProduct& p) { return p.id == productId; });
    return found == catalogue_.end() ? nullptr : &*found;
}

// Ends in Paid or Fail, except while a sheet is open: a request for a known product is then
// dropped without a word to the listener.
void LocalStore::Buy(const std::string& productId) {
    const StoreProduct* product = GetProduct(productId);
    if (product == nullptr) {
        Fail(productId, "storeUnknownProduct");
        return;
    }
    if (asking_) return;  // one sheet at a time, as a store shows it
    if (sheet_ == nullptr) {
        Fail(productId, "storeNotReady");
        return;
    }
    // Set before Ask in case the sheet answers inside the call; set afterwards, it would stay true
    // and block later purchases.
    asking_ = true;
    // A copy, since the answer may come after this function has returned. The callback also holds
    // this, so the store has to outlive an open sheet.
    const StoreProduct chosen = *product;
    sheet_->Ask(chosen, [this, chosen](bool confirmed) {
        // Cleared before the listener is told, so that it can call Buy again from its callback.
        asking_ = false;
        if (!confirmed) {
            Fail(chosen.id, "storeCancelled");
        } else if (declinePayments_) {
            Fail(chosen.id, "storeDeclined");
        } else {
            Paid(chosen);
        }
    });
}

void LocalStore::Paid(const StoreProduct& product) {
    const UtcTime now = clock_.UtcNow();
    // The number is the entry's place in the ledger: with three entries the token ends in "-4". It
    // keeps two payments with the same time stamp apart, since a recorded entry is not removed
    // during the run.
    StorePurchase purchase{fmt::format("local-{}-{}", FormatUtcStamp(now), ledger_.size() + 1), product.id};
    ledger_.push_back({{"token", purchase.token},
                       {"productId", product.id},
                       {"pearls", product.pearls},
                       {"price", product.price},
                       {"currency", product.currency},
                       {"time", FormatUtcTime(now)},
                       {"state", PAID}});
    // On disk before anyone hears of it: from here on the purchase is owed, even after a crash.
    // A payment the ledger cannot hold would be owed nowhere, so it is not taken.
    if (!WriteLedger() && !LedgerOnDiskHolds(purchase.token)) {
        // Without this, Owed would list the refused payment and the next successful write would
        // put it on disk.
        ledger_.erase(ledger_.end() - 1);
        spdlog::error("store: the payment for {} is refused, since the ledger cannot record it", product.id);
        Fail(product.id, "storeNotRecorded");
        return;
    }
    spdlog::info("store: {} paid ({})", product.id, purchase.token);
    // With no listener the purchase is not lost: it stays marked paid and Owed returns it.
    if (listener_ != nullptr) listener_->OnPurchasePaid(purchase);
}

void LocalStore::Fail(const std::string& productId, const std::string& reason) {
    spdlog::info("store: purchase of {} ended without payment: {}", productId, reason);
    if (listener_ != nullptr) listener_->OnPurchaseFailed(productId, reason);
}

std::vector<StorePurchase> LocalStore::Owed() const {
    std::vector<StorePurchase> owed;
    for (const nlohmann::json& entry : ledger_) {
        if (entry.value("state", "") == PAID) owed.push_back({entry.value("token", ""), entry.value("productId", "")});
    }
    return owed;
}

// Call this after the goods are granted, because Owed no longer lists the purchase afterwards. An
// unknown token or a second call for the same one changes nothing, so the first delivery time
// stands.
void LocalStore::Complete(const std::string& token) {
    for (nlohmann::json& entry : ledger_) {
        if (entry.value("token", "") == token && entry.value("state", "") == PAID) {
            entry["state"] = DELIVERED;
            entry["delivered"] = FormatUtcTime(clock_.UtcNow());
            // If this write fails, the entry is delivered in memory and the next successful write
            // carries it; until then the file may still say paid, and a restart would list it as
            // owed.
            WriteLedger();
            return;
        }
    }
}

// Rewrites the whole ledger as one object with the key "purchases". False means that an exception
// was caught, not that the file is unchanged, which is why Paid looks at the disk before it
// refuses a payment.
bool LocalStore::WriteLedger() {
    try {
        WriteFileAtomically(files_, ledgerFile_, nlohmann::json{{PURCHASES, ledger_}}.dump(2) + "\n");
        return true;
    } catch (const std::exception& e) {
        spdlog::error("store: cannot write the ledger: {}", e.what());
        return false;
    }
}

// Reads the file back instead of relying on ledger_, which already holds the new entry. A missing
// file, a failed read or an absent token all give false, and Paid then refuses the payment.
bool LocalStore::LedgerOnDiskHolds(const std::string& token) const {
    // A write can fail after its rename (syncing the folder): the new ledger is then in place.
    try {
        const auto bytes = ReadFileBytes(files_, ledgerFile_);
        if (!bytes) return false;
        const JsonObjectFile read = ParseJsonObjectText(*bytes);
        const auto list = read.object.find(PURCHASES);
        return list != read.object.end() && list->is_array() &&
               std::any_of(list->begin(), list->end(), [&token](const nlohmann::json& entry) {
                   return entry.is_object() && entry.value("token", "") == token;
               });
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace ruvi
