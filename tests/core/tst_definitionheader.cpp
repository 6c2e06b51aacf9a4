// A saved game's rules, header to current definition and back to a header.
#include "core/Definitions.h"
#include "storage/GameFileHeader.h"
#include "support/TestMain.h"

#include <iterator>

namespace {

struct RuleField {
    const char* name;
    qint16 GameFileHeader::*inHeader;
    qint16 GameDefinition::*inDefinition;
};

// Every rule parameter a game file's header holds, in file order.
const RuleField kRuleFields[] = {
    {"GOrder", &GameFileHeader::GOrder, &GameDefinition::GOrder},
    {"GBase", &GameFileHeader::GBase, &GameDefinition::GBase},
    {"GCards", &GameFileHeader::GCards, &GameDefinition::GCards},
    {"HOrder", &GameFileHeader::HOrder, &GameDefinition::HOrder},
    {"HSpace", &GameFileHeader::HSpace, &GameDefinition::HSpace},
    {"HPiles", &GameFileHeader::HPiles, &GameDefinition::HPiles},
    {"HAK", &GameFileHeader::HAK, &GameDefinition::HAK},
    {"HMulti", &GameFileHeader::HMulti, &GameDefinition::HMulti},
    {"RPiles", &GameFileHeader::RPiles, &GameDefinition::RPiles},
    {"RCards", &GameFileHeader::RCards, &GameDefinition::RCards},
    {"MOrder", &GameFileHeader::MOrder, &GameDefinition::MOrder},
    {"Suits", &GameFileHeader::Suits, &GameDefinition::Suits},
};

}  // namespace

class TestDefinitionHeader : public QObject {
    Q_OBJECT
private slots:
    // The definition current before the file is read must leave nothing of
    // its own behind: each field is set to a value the earlier game did not have.
    void everyRuleFieldSurvivesHeaderToDefinitionToHeader_data()
    {
        QTest::addColumn<int>("field");
        for (int i = 0; i < int(std::size(kRuleFields)); ++i) QTest::newRow(kRuleFields[i].name) << i;
    }
    void everyRuleFieldSurvivesHeaderToDefinitionToHeader()
    {
        QFETCH(int, field);
        const RuleField& f = kRuleFields[field];

        GameDefinition earlier;
        earlier.GameName = QStringLiteral("Earlier");
        for (const RuleField& each : kRuleFields) earlier.*each.inDefinition = 2;
        Definitions definitions;
        definitions.SetDefinition(earlier);

        GameFileHeader read;
        read.GameName = QStringLiteral("From the file");
        for (const RuleField& each : kRuleFields) read.*each.inHeader = 2;
        read.*f.inHeader = 3;
        definitions.LoadGameHeader(read);
        QCOMPARE(definitions.Definition().GameName, read.GameName);
        QCOMPARE(definitions.Definition().*f.inDefinition, qint16(3));

        GameFileHeader written;
        written.SetDefinition(definitions.Definition());
        for (const RuleField& each : kRuleFields)
            QVERIFY2(written.*each.inHeader == read.*each.inHeader, each.name);
        QCOMPARE(written.Definition().*f.inDefinition, qint16(3));
    }
};

QUORREL_TEST_MAIN(TestDefinitionHeader)
#include "tst_definitionheader.moc"
