#include "FarmFixture.h"
#include "TestMain.h"

#include "common/General.h"
#include "main_window/MDIForm1.h"
#include "main_window/WindowRegistry.h"
#include "owners_horses/Pedigree.h"
#include "platform/Database.h"
#include "reports/ReportTemplate.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Stands in for the horse window: the three boxes the pedigree exchanges and
// a save that counts.
class HorseWindowProbe : public Form {
    Q_OBJECT
public:
    explicit HorseWindowProbe(WindowRegistry& windows)
        : Form(windows, QStringLiteral("frmAddHorse"), QStringLiteral("Horse"))
    {
        auto* layout = new QVBoxLayout(this);
        for (const char* name : {"txtHorseName", "Text15", "Text16"}) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QString::fromLatin1(name));
            layout->addWidget(box);
        }
        auto* save = new QPushButton(QStringLiteral("Save"), this);
        save->setObjectName(QStringLiteral("cmdSave"));
        connect(save, &QPushButton::clicked, this, [this] { ++saves; });
        layout->addWidget(save);
    }
    QLineEdit* box(const char* name) { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
    int saves = 0;
};

int addStar()
{
    db::run(QStringLiteral("INSERT INTO tblHorseInfo (HorseName, OwnerName, Father, Mother) "
                           "VALUES ('Star', 'Ann', 'Big Red', 'Belle')"));
    General::CurHorseID = db::scalar(QStringLiteral("SELECT MAX(HorseID) FROM tblHorseInfo")).toInt();
    General::CurHorseName = QStringLiteral("Star");
    return General::CurHorseID;
}

Form* openPedigree(FarmFixture& farm)
{
    return farm.mainWindow().windows().showAsDialog(QStringLiteral("frmPedigree"), QStringLiteral("frmAddHorse"));
}

void leave(QWidget* box)
{
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
}

int pedigreeRows()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblPedigree")).toInt();
}

QVariant stored(const QString& column)
{
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM tblPedigree").arg(column));
}

} // namespace

class PedigreeTest : public QObject {
    Q_OBJECT

private slots:
    void columnsFollowTheNamingRule()
    {
        const QStringList columns = pedigree::textColumns();
        QCOMPARE(columns.size(), 60);
        QCOMPARE(columns.mid(0, 4), (QStringList{"SirReg#", "SirOwnerBreeder", "SirColor", "SirNote"}));
        QCOMPARE(columns.at(8), QStringLiteral("SirSir"));
        QCOMPARE(columns.at(28), QStringLiteral("SirSirSir"));
        QCOMPARE(columns.last(), QStringLiteral("DameDameDameNote"));
        FarmFixture farm;
        QCOMPARE(db::columnNames(QStringLiteral("tblPedigree")).mid(2), columns);
    }

    void openingCreatesOneRowOnce()
    {
        FarmFixture farm;
        const int star = addStar();
        Form* window = openPedigree(farm);
        QCOMPARE(pedigreeRows(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT HorseID FROM tblPedigree")).toInt(), star);
        QVERIFY(stored(QStringLiteral("SirReg#")).isNull());
        QCOMPARE(control<QLabel>(window, QStringLiteral("lblHorse"))->text(), QStringLiteral("Star"));
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("txtSir"))->text(), QStringLiteral("Big Red"));
        QVERIFY(farm.mainWindow().windows().unload(QStringLiteral("frmPedigree")));
        openPedigree(farm);
        QCOMPARE(pedigreeRows(), 1);
    }

    void aBoxLeftEmptyHoldsOneBlank()
    {
        FarmFixture farm;
        addStar();
        Form* window = openPedigree(farm);
        auto* reg = control<QLineEdit>(window, QStringLiteral("txtFix(0)"));
        auto* note = control<QPlainTextEdit>(window, QStringLiteral("txtFix(3)"));
        reg->setText(QStringLiteral("AQHA 123"));
        reg->clear();
        leave(reg);
        leave(note);
        control<QLineEdit>(window, QStringLiteral("txtFix(1)"))->setText(QStringLiteral("Hill Farm"));
        QTest::mouseClick(control<QPushButton>(window, QStringLiteral("cmdSave")), Qt::LeftButton);
        QCOMPARE(stored(QStringLiteral("SirReg#")).toString(), QStringLiteral(" "));
        QCOMPARE(stored(QStringLiteral("SirNote")).toString(), QStringLiteral(" "));
        QCOMPARE(stored(QStringLiteral("SirOwnerBreeder")).toString(), QStringLiteral("Hill Farm"));
        QVERIFY(stored(QStringLiteral("SirColor")).isNull());   // never had the focus
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    void closingHandsSireAndDamToTheHorseWindow()
    {
        FarmFixture farm;
        addStar();
        farm.mainWindow().windows().add(QStringLiteral("frmAddHorse"),
                                        [](WindowRegistry& r) { return new HorseWindowProbe(r); });
        auto* horse = qobject_cast<HorseWindowProbe*>(farm.open(QStringLiteral("frmAddHorse")));
        horse->box("txtHorseName")->setText(QStringLiteral("Star"));
        horse->box("Text15")->setText(QStringLiteral("Big Red"));
        Form* window = openPedigree(farm);
        QVERIFY(!horse->isEnabled());
        control<QLineEdit>(window, QStringLiteral("txtSir"))->setText(QStringLiteral("Doc Bar"));
        control<QLineEdit>(window, QStringLiteral("txtDam"))->setText(QStringLiteral("Miss Lou"));
        QTest::mouseClick(control<QPushButton>(window, QStringLiteral("cmdClose")), Qt::LeftButton);
        QVERIFY(!farm.mainWindow().windows().isLoaded(QStringLiteral("frmPedigree")));
        QCOMPARE(horse->box("Text15")->text(), QStringLiteral("Doc Bar"));
        QCOMPARE(horse->box("Text16")->text(), QStringLiteral("Miss Lou"));
        QCOMPARE(horse->saves, 1);
        QVERIFY(horse->isEnabled());
    }

    void withoutAHorseWindowTheRecordTakesSireAndDam()
    {
        FarmFixture farm;
        const int star = addStar();
        Form* window = openPedigree(farm);
        control<QLineEdit>(window, QStringLiteral("txtDam"))->setText(QStringLiteral("Miss Lou"));
        QVERIFY(farm.mainWindow().windows().unload(QStringLiteral("frmPedigree")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Mother FROM tblHorseInfo WHERE HorseID = ?"), {star}).toString(),
                 QStringLiteral("Miss Lou"));
    }

    void aRefusedSaveKeepsTheWindowOpen()
    {
        FarmFixture farm;
        addStar();
        Form* window = openPedigree(farm);
        db::run(QStringLiteral("ALTER TABLE tblPedigree RENAME TO tblPedigreeAway"));
        QTest::mouseClick(control<QPushButton>(window, QStringLiteral("cmdClose")), Qt::LeftButton);
        db::run(QStringLiteral("ALTER TABLE tblPedigreeAway RENAME TO tblPedigree"));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Blank Value"));
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("Pedigree can not contain blank values.\r\n"
                                                                  "Enter a space if you wish to enter a blank value."));
        QVERIFY(farm.mainWindow().windows().isLoaded(QStringLiteral("frmPedigree")));
    }

    void printingTwiceStagesOneRow()
    {
        FarmFixture farm;
        addStar();
        Form* window = openPedigree(farm);
        control<QLineEdit>(window, QStringLiteral("txtFix(8)"))->setText(QStringLiteral("Three Bars"));
        auto* print = control<QPushButton>(window, QStringLiteral("cmdPrint"));
        QTest::mouseClick(print, Qt::LeftButton);
        control<QLineEdit>(window, QStringLiteral("txtSir"))->setText(QStringLiteral("Doc Bar"));
        QTest::mouseClick(print, Qt::LeftButton);

        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM rptPedigree")).toInt(), 1);
        QSqlQuery staged = db::run(QStringLiteral("SELECT PedigreeHorse, PedigreeSire, PedigreeDam, SirSir FROM rptPedigree"));
        QVERIFY(staged.next());
        QCOMPARE(staged.value(0).toString(), QStringLiteral("Star "));
        QCOMPARE(staged.value(1).toString(), QStringLiteral("Doc Bar "));
        QCOMPARE(staged.value(2).toString(), QStringLiteral("Belle "));
        QCOMPARE(staged.value(3).toString(), QStringLiteral("Three Bars"));
        QVERIFY(farm.mainWindow().windows().isLoaded(QStringLiteral("frmPedigree")));
        QVERIFY(farm.mainWindow().findChild<QPrintPreviewDialog*>(QStringLiteral("reportPreview")));

        const auto report = reports::loadTemplate(QStringLiteral("pedigree.rpt"), farm.folder());
        QVERIFY(report);
        const QString html = reports::renderHtml(*report);
        QVERIFY(html.contains(QStringLiteral("Doc Bar ")));
        QVERIFY(html.contains(QStringLiteral("Three Bars")));
        QVERIFY(farm.dialogs.shown().isEmpty());
    }
};

BRINDLEWICK_TEST_CLASS(PedigreeTest)
#include "tst_pedigree.moc"
