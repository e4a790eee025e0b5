#pragma once

#include "state/content/object_reader.h"
#include "state/records/global_config.h"

namespace ruvi {

// Field-by-field readers of the content records. They check presence and types only; the rules
// on values and on references between records are checked once everything is read.

void ReadBoat(ObjectReader& reader, BoatTemplate& boat);
// Every field is optional: an absent one keeps the original rule.
void ReadEconomy(ObjectReader& reader, EconomyConfig& economy);
void ReadFishTemplate(ObjectReader& reader, FishTemplate& fish, bool isBoss);
void ReadLevel(ObjectReader& reader, LevelConfig& level);
void ReadUpgrade(ObjectReader& reader, UpgradeConfig& upgrade);
void ReadMember(ObjectReader& reader, TeamMemberConfig& member);
void ReadItem(ObjectReader& reader, ItemConfig& item);
void ReadChest(ObjectReader& reader, ChestTemplate& chest);
void ReadQuest(ObjectReader& reader, QuestConfig& quest);
// The day's item is an index into the items; it is resolved once the items are read.
void ReadDay(ObjectReader& reader, DayConfig& day, int& itemIndex);
void ReadBoost(ObjectReader& reader, BoostConfig& boost);
void ReadTutorial(ObjectReader& reader, TutorlConfig& tutorial);

}  // namespace ruvi
