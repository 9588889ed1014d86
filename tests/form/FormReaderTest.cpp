#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <string>

#include "form/EFormDescriptionError.h"
#include "form/FormReader.h"
#include "tests/form/TTestForm.h"

namespace {

using testing::HasSubstr;

constexpr std::string_view kDescription = R"(
object TestForm: TTestForm
  Caption = 'It''s a test: čas'
  Width = 300
  Height = 200
  object LabeledEdit1: TLabeledEdit
    Left = 40
    Top = 24
    Width = 81
    Height = 21
    EditLabel.Caption = 'n '
    ReadOnly = True
    TabOrder = 1
  end
  object Button1: TButton
    Left = 16
    Top = 64
    Width = 217
    Height = 49
    Caption = 'Go'
    Font.Height = -16
    TabOrder = 0
    OnClick = Button1Click
  end
  object Spare: TButton
    Left = 250
    Top = 170
    Width = 20
    Height = 10
    TabOrder = 2
  end
end
)";

TEST(FormReader, SetsThePropertiesOfTheFormAndItsControls) {
    TTestForm form;
    ReadForm(form, kDescription, "test");

    EXPECT_EQ(form.objectName(), "TestForm");
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("It's a test: čas"));
    EXPECT_EQ(form.size(), QSize(300, 200));
    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Button1->objectName(), "Button1");
    EXPECT_EQ(form.Button1->geometry(), QRect(16, 64, 217, 49));
    EXPECT_EQ(form.Button1->text(), "Go");
    EXPECT_EQ(form.Button1->font().pixelSize(), 16);
    ASSERT_NE(form.LabeledEdit1, nullptr);
    EXPECT_EQ(form.LabeledEdit1->geometry(), QRect(40, 24, 81, 21));
    EXPECT_EQ(form.LabeledEdit1->EditLabel().text(), "n ");
    EXPECT_TRUE(form.LabeledEdit1->isReadOnly());
}

TEST(FormReader, PutsTheControlsOnTheClientAreaAndSpansItOverThem) {
    TTestForm form;
    ReadForm(form, kDescription, "test");

    const auto* spare = form.findChild<TButton*>("Spare");
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(spare->parentWidget(), &form.ClientArea());
    EXPECT_EQ(form.Button1->parentWidget(), &form.ClientArea());
    EXPECT_EQ(form.ClientArea().size(), QSize(270, 180));
}

TEST(FormReader, BindsTheHandlerByName) {
    TTestForm form;
    ReadForm(form, kDescription, "test");

    form.Button1->click();
    EXPECT_EQ(form.clicks, 1);
    form.findChild<TButton*>("Spare")->click();
    EXPECT_EQ(form.clicks, 1);
}

TEST(FormReader, OrdersTheTabKeyByTabOrderNotByPlaceInTheDescription) {
    TTestForm form;
    ReadForm(form, kDescription, "test");

    EXPECT_EQ(form.Button1->nextInFocusChain(), form.LabeledEdit1);
    EXPECT_EQ(form.LabeledEdit1->nextInFocusChain(), form.findChild<TButton*>("Spare"));
}

struct Broken {
    std::string name;
    std::string description;
    std::string message;
};

void PrintTo(const Broken& broken, std::ostream* out) { *out << broken.name; }

std::string Form(const std::string& body) {
    return "object TestForm: TTestForm\n"
           "  object Button1: TButton\n"
           "  end\n"
           "  object LabeledEdit1: TLabeledEdit\n"
           "  end\n" +
           body + "end\n";
}

class BrokenDescription : public testing::TestWithParam<Broken> {};

TEST_P(BrokenDescription, StopsWithAMessageNamingTheFault) {
    TTestForm form;
    try {
        ReadForm(form, GetParam().description, "test");
        FAIL() << "read without complaint";
    } catch (const EFormDescriptionError& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenDescription,
    testing::Values(
        Broken{"UnknownClass", Form("  object Panel1: TPanel\n  end\n"),
               "test:6: neznáma trieda TPanel prvku Panel1"},
        Broken{"UnknownProperty", Form("  Colour = 5\n"),
               "test:6: neznáma vlastnosť Colour objektu TestForm (TTestForm)"},
        Broken{"UnknownNestedProperty",
               "object TestForm: TTestForm\n"
               "  object Button1: TButton\n"
               "    Font.Colour = 5\n"
               "  end\n"
               "end\n",
               "test:3: neznáma vlastnosť Font.Colour objektu Button1 (TButton)"},
        Broken{"UnknownHandler",
               "object TestForm: TTestForm\n"
               "  object Button1: TButton\n"
               "    OnClick = Button9Click\n"
               "  end\n"
               "end\n",
               "test:3: neznáma obsluha udalosti TTestForm::Button9Click"},
        Broken{
            "HandlerForNoEvent", Form("  Width = Button1Click\n"),
            "test:6: vlastnosť Width objektu TestForm (TTestForm) nemôže mať hodnotu Button1Click"},
        Broken{"ValueOfAnotherType", Form("  Width = 'wide'\n"),
               "test:6: vlastnosť Width objektu TestForm (TTestForm) nemôže mať hodnotu 'wide'"},
        Broken{"NumberWithATail", Form("  Width = 12px\n"),
               "test:6: nedá sa prečítať hodnota '12px'"},
        Broken{"NoValue", Form("  Width =\n"), "test:6: nedá sa prečítať hodnota ''"},
        Broken{"NoEqualsSign", Form("  Width 300\n"),
               "test:6: tu má byť 'Meno = hodnota', 'object Meno: Trieda' alebo 'end'"},
        Broken{"TextWithoutClosingQuote", Form("  Caption = 'open\n"),
               "test:6: text 'open nemá koncový apostrof"},
        Broken{"TextAfterTheClosingQuote", Form("  Caption = 'a' 'b'\n"),
               "test:6: text za koncovým apostrofom v 'a' 'b'"},
        Broken{"ObjectWithoutClass", Form("  object Button2\n  end\n"),
               "test:6: tu má byť 'object Meno: Trieda'"},
        Broken{"MissingEnd", "object TestForm: TTestForm\n  object Button1: TButton\n",
               "test: popis sa končí tam, kde má nasledovať 'end' objektu Button1"},
        Broken{"Empty", "\n\n",
               "test: popis sa končí tam, kde má nasledovať 'object Meno: Trieda'"},
        Broken{"TextAfterTheEnd", Form("") + "end\n", "test:7: text za koncom formulára"},
        Broken{"FormOfAnotherClass", "object Form1: TForm1\nend\n",
               "test:1: popis je formulára TForm1, nie TTestForm"},
        Broken{"SecondControlOfTheSameName", Form("  object Button1: TButton\n  end\n"),
               "test:6: druhý ovládací prvok s menom Button1"},
        Broken{"FieldOfAnotherClass",
               "object TestForm: TTestForm\n"
               "  object Button1: TLabeledEdit\n"
               "  end\n"
               "end\n",
               "test:2: Button1 (TLabeledEdit) sa nehodí do poľa TTestForm::Button1 typu TButton*"},
        Broken{"MissingField",
               "object TestForm: TTestForm\n"
               "  object Button1: TButton\n"
               "  end\n"
               "end\n",
               "test: pole TTestForm::LabeledEdit1 nemá ovládací prvok"}),
    [](const auto& test) { return test.param.name; });

TEST(FormReader, NamesAResourceItCannotOpen) {
    TTestForm form;
    try {
        ReadFormResource(form, ":/NO_SUCH_FORM");
        FAIL() << "read without complaint";
    } catch (const EFormDescriptionError& error) {
        EXPECT_THAT(error.what(), HasSubstr(":/NO_SUCH_FORM"));
    }
}

}  // namespace
