#include "platform/services/local_store.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/services/clock.h"
#include "platform/services/utc_time.h"
#include "platform/stores/atomic_file_writer.h"
#include "platform/stores/json_numbers.h"
#include "platform/stores/json_object_file.h"

namespace ruvi {

namespace {

constexpr const char* PAID = "paid";
constexpr const char* DELIVERED = "delivered";

bool PlainId(const std::string& id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    });
}

JsonObjectFile ReadOrReport(const std::filesystem::path& file, std::vector<std::string>& problems) {
    try {
        JsonObjectFile read = ReadJsonObjectFile(file);
        if (read.state == JsonObjectFile::State::BROKEN) {
            problems.push_back(fmt::format("{} at /: {}", file.string(), read.problem));
        }
        return read;
    } catch (const std::system_error& e) {
        problems.push_back(fmt::format("{}: {}", file.string(), e.what()));
        return {};
    }
}

}  // namespace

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
        const auto count = pearls == entry.end() ? std::nullopt : JsonIntegerAs<int>(*pearls);
        if (!count || *count <= 0) {
            problems.push_back(at + "/pearls: must be a whole number of pearls above 0");
            continue;
        }
        product.pearls = *count;
        const auto amount = price == entry.end() ? std::nullopt : JsonNumberAsDouble(*price);
        if (!amount || !std::isfinite(*amount) || *amount < 0) {
            problems.push_back(at + "/price: must be a price of 0 or more");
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
                       const std::filesystem::path& settingsFolder, const IClock& clock)
    : ledgerFile_(dataFolder / LEDGER_FILE), clock_(clock) {
    std::vector<std::string> problems;
    catalogue_ = LoadCatalogue(contentFolder / CATALOGUE_FILE, problems);
    // No money changes hands here: no price is shown, recorded or reported as paid.
    for (StoreProduct& product : catalogue_) {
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

    const JsonObjectFile ledger = ReadOrReport(ledgerFile_, problems);
    if (ledger.state == JsonObjectFile::State::BROKEN) {
        // Kept for a person to look at: it may list purchases still owed.
        std::error_code ignored;
        std::filesystem::rename(ledgerFile_, ledgerFile_.string() + ".corrupt-" + FormatUtcStamp(clock_.UtcNow()),
                                ignored);
    }
    if (const auto list = ledger.object.find("purchases"); list != ledger.object.end() && list->is_array()) {
        for (const nlohmann::json& entry : *list) {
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
    asking_ = true;
    const StoreProduct chosen = *product;
    sheet_->Ask(chosen, [this, chosen](bool confirmed) {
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
    StorePurchase purchase{fmt::format("local-{}-{}", FormatUtcStamp(now), ledger_.size() + 1), product.id};
    ledger_.push_back({{"token", purchase.token},
                       {"productId", product.id},
                       {"pearls", product.pearls},
                       {"price", product.price},
                       {"currency", product.currency},
                       {"time", FormatUtcTime(now)},
                       {"state", PAID}});
    // On disk before anyone hears of it: from here on the purchase is owed, even after a crash.
    WriteLedger();
    spdlog::info("store: {} paid ({})", product.id, purchase.token);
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

void LocalStore::Complete(const std::string& token) {
    for (nlohmann::json& entry : ledger_) {
        if (entry.value("token", "") == token && entry.value("state", "") == PAID) {
            entry["state"] = DELIVERED;
            entry["delivered"] = FormatUtcTime(clock_.UtcNow());
            WriteLedger();
            return;
        }
    }
}

void LocalStore::WriteLedger() {
    try {
        WriteFileAtomically(ledgerFile_, nlohmann::json{{"purchases", ledger_}}.dump(2) + "\n");
    } catch (const std::exception& e) {
        spdlog::error("store: cannot write the ledger: {}", e.what());
    }
}

}  // namespace ruvi
