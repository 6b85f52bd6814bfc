/*
 * The tests turn templates into types of the global type dictionary and read the attributes of
 * those types back. Create runs CreateDynamicalType and packs the result code and the message into
 * one Answer, which is compared with an empty Answer for success or with one that Refusal builds
 * from the message catalogue. Named and AttributeType then look the type up in the dictionary, so
 * a test sees what was really registered as well as what was answered. The dictionary is shared
 * between the tests, and for that reason each test that makes types gives them names of its own.
 */
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "build/PlacedFeatures.h"
#include "feature/QORIAlias.h"
#include "knowledge/QORIDynamicalType.h"
#include "knowledge/QORIType.h"
#include "mechanical/QORMmiKnowledgeServices.h"
#include "runtime/QORMsgCatalog.h"
#include "templates/QORIMetaInputs.h"
#include "templates/QORITemplateOutputs.h"

namespace {

// Refusal looks its keys up in this catalogue. The clash of two attribute names is reported from a
// different one, so that test builds its message itself.
constexpr std::string_view kMessages = "QORDynamicalTypeExt";

// A default Answer means Ok without a message. Equality covers both fields, so a call that
// succeeds but leaves a message behind does not match Answer{}.
struct Answer {
    QORResult result = QORResult::Ok;
    QORUnicodeString message;
    friend bool operator==(const Answer&, const Answer&) = default;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Answer. A mismatch then shows the code in hexadecimal and the message in quotes.
void PrintTo(const Answer& answer, std::ostream* stream) {
    *stream << std::hex << static_cast<std::uint32_t>(answer.result) << " \"" << answer.message << "\"";
}

Answer Create(const QORIDynamicalType_var& type, const QORUnicodeString& name, const QORUnicodeString& superName,
              QORDynamicalTypeInputs inputs = QORDynamicalTypeInputs::Inputs) {
    Answer answer;
    answer.result = type->CreateDynamicalType(name, superName, inputs, answer.message);
    return answer;
}

// The expected text comes from the same catalogue as the real one, so the tests do not depend on
// the wording or the language of the messages.
Answer Refusal(std::string_view key, const QORListValQORUnicodeString& parameters = {}) {
    return {QORResult::Fail, QORMsgCatalog::BuildMessage(kMessages, key, parameters)};
}

// Null comes back both for an unknown type and for a type without this attribute. A test that
// expects null therefore has to show by other means that the type exists.
QORIType_var AttributeType(const QORUnicodeString& type, const QORUnicodeString& attribute) {
    const QORIAttributesDescription_var found = QORGlobalFunctions::GetTypeDictionary().FindType(type);
    const auto infos = found ? found->FindAttribute(attribute) : std::nullopt;
    return infos ? infos->type : nullptr;
}

QORIType_var Named(const char* name) { return QORGlobalFunctions::GetTypeDictionary().FindType(name); }

TEST(KnowledgeType, AUserFeatureIsATypeWithItsInputsParametersAndOutputsAsAttributes) {
    const BossModel model;
    const auto reference = BossFeature(model);
    // The added output makes the list of outputs non-empty, which the loop over the names further
    // down depends on.
    ASSERT_EQ(QORIUdfFeatureUser_var(reference)->AddOutput(model.boss.pocketSketch), QORResult::Ok);
    const QORIDynamicalType_var type = reference;
    ASSERT_EQ(Create(type, "Drilled_Boss2", "Feature"), Answer{});
    const QORIType_var made = Named("Drilled_Boss2");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->SuperType(), Named("Feature"));
    EXPECT_EQ(QORGlobalFunctions::GetTypeDictionary().GetPackageOf(made), "UserDefinedType");
    EXPECT_EQ(AttributeType("Drilled_Boss2", "Support"), Named("Feature"));
    EXPECT_EQ(AttributeType("Drilled_Boss2", "Centre"), Named("Feature"));
    EXPECT_EQ(AttributeType("Drilled_Boss2", "Height"), Named("Real"));
    QOROptionalObjects outputs;
    QOROptionalTexts names;
    QORITemplateOutputs_var(reference)->GetListOutputs(outputs, names);
    // Without this check an empty list would let the loop pass without testing anything, and an
    // absent one would be dereferenced.
    ASSERT_FALSE(QOROrEmpty(names).IsEmpty());
    for (const auto& name : *names) EXPECT_EQ(AttributeType("Drilled_Boss2", name), Named("Feature")) << name;

    // Made again, the type takes the template's attributes as they are now.
    QOROptionalObjects parameters;
    reference->GetParameters(parameters);
    // The lists count from 1, so this renames the first parameter, whose role was "Height" until
    // now.
    ASSERT_EQ(reference->SetParameterRole((*parameters)[1], "Tall"), QORResult::Ok);
    EXPECT_EQ(Create(type, "Drilled_Boss2", "Feature"), Answer{});
    // The handle is the same as before: making the type again changes the registered object and
    // does not replace it, so holders of the old handle see the new attributes.
    EXPECT_EQ(Named("Drilled_Boss2"), made);
    EXPECT_EQ(AttributeType("Drilled_Boss2", "Tall"), Named("Real"));
    EXPECT_FALSE(AttributeType("Drilled_Boss2", "Height"));

    // A name in use is not refused as such, since "Drilled_Boss2" was just made twice. "Feature"
    // and "Real" are refused because they are types that did not come from this template.
    EXPECT_EQ(Create(type, "Feature", "Feature"), Refusal("AlreadyExist"));
    EXPECT_EQ(Create(type, "Real", "Feature"), Refusal("AlreadyExist"));
}

TEST(KnowledgeType, RefusesNamesThatCannotNameATypeBeforeLookingAtTheTemplate) {
    const QORIDynamicalType_var type = BossFeature();
    struct Case {
        const char* name;
        const char* superName;
        Answer answer;
    };
    // The order of the checks can be read from the cases: "1Boss" without a super type answers
    // "Empty", so both names are tested for emptiness before the characters of the first are
    // looked at. A letter outside ASCII, as in "Bossé", is forbidden like a hyphen or a leading
    // digit.
    const Case cases[] = {
        {"", "Feature", Refusal("Empty")},
        {"Boss", "", Refusal("Empty")},
        {"1Boss", "", Refusal("Empty")},
        {"1Boss", "Feature", Refusal("ForbiddenName", {"1Boss"})},
        {"_Boss", "Feature", Refusal("ForbiddenName", {"_Boss"})},
        {"Bo-ss", "Feature", Refusal("ForbiddenName", {"Bo-ss"})},
        {"Bossé", "Feature", Refusal("ForbiddenName", {"Bossé"})},
        {"Boss", "Nothing", Refusal("WrongSuperType", {"Nothing"})},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(std::string{one.name} + " < " + one.superName);
        EXPECT_EQ(Create(type, one.name, one.superName), one.answer);
        // "Boss" is a permitted name, so its absence after the case with the unknown super type
        // shows that nothing is registered before the super type has been found.
        EXPECT_FALSE(Named(one.name));
    }
}

TEST(KnowledgeType, AcceptsARoleQuotedAsAWholeAndRefusesABackquoteInside) {
    struct Case {
        const char* role;
        Answer answer;
    };
    // One pair of backquotes around the whole role is accepted. "`Cen`tre`" has that pair too, but
    // is refused for the third backquote inside it.
    const Case cases[] = {
        {"`Centre`", {}},
        {"Cen`tre", Refusal("InputsQuotes", {"Cen`tre", "`"})},
        {"`Cen`tre`", Refusal("InputsQuotes", {"`Cen`tre`", "`"})},
        // The character is counted in characters, not in bytes.
        {"Céntr`e", Refusal("InputsQuotes", {"Céntr`e", "`"})},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.role);
        // Each case needs a new feature, because the previous one no longer has a role called
        // "Centre" for the search to find.
        const auto reference = BossFeature();
        int centre = 1;
        // The loop has no upper bound and ends only at the role "Centre", so it relies on the
        // feature having such an input.
        for (QORUnicodeString role; reference->GetInputRole(centre, role), role != "Centre";) ++centre;
        ASSERT_EQ(reference->SetInputRole(centre, one.role), QORResult::Ok);
        // The first case registers "Quoted". The later ones are still answered with the refusal of
        // their role and not with "AlreadyExist".
        EXPECT_EQ(Create(reference, "Quoted", "Feature"), one.answer);
    }
}

TEST(KnowledgeType, RefusesABackquoteInAnOutputName) {
    const BossModel model;
    const auto reference = BossFeature(model);
    ASSERT_EQ(QORIUdfFeatureUser_var(reference)->AddOutput(model.boss.pocketSketch), QORResult::Ok);
    ASSERT_EQ(QORIUdfFeatureUser_var(reference)->AddOutput(model.boss.padSketch), QORResult::Ok);
    QOROptionalObjects outputs;
    QOROptionalTexts names;
    QORITemplateOutputs_var(reference)->GetListOutputs(outputs, names);
    ASSERT_EQ(QOROrEmpty(outputs).Size(), 2);
    // The backquote is put into the second of two outputs, so a check that stopped at the first
    // would miss it. The alias of the object serves as the name of the output.
    QORIAlias_var((*outputs)[1])->SetAlias("Ske`tch");
    EXPECT_EQ(Create(reference, "QuotedOutput", "Feature"), Refusal("OutputsQuotes", {"Ske`tch", "`"}));
    EXPECT_FALSE(Named("QuotedOutput"));
}

TEST(KnowledgeType, IsRefusedWhenTwoOfItsAttributesHaveOneName) {
    const auto reference = BossFeature();
    int centre = 1;
    for (QORUnicodeString role; reference->GetInputRole(centre, role), role != "Centre";) ++centre;
    // "Height" is already the name of a parameter, so the clash is between an input and a
    // parameter, not between two inputs.
    ASSERT_EQ(reference->SetInputRole(centre, "Height"), QORResult::Ok);
    EXPECT_EQ(Create(reference, "Clash", "Feature"),
              (Answer{QORResult::Fail,
                      QORMsgCatalog::BuildMessage("QORKnowledge", "AttributeRepeated", {"Clash", "Height"})}));
}

/// Those of the chain's names, with or without meta-inputs, that the type has as attributes, with their types.
std::map<std::string, std::string> AttributesOf(const char* type) {
    std::map<std::string, std::string> attributes;
    // Names that the type lacks are left out of the map, so comparing whole maps also proves which
    // attributes are absent.
    for (const char* name : {"Start", "End", "Ends", "Nothing", "Ratio"}) {
        if (const QORIType_var found = AttributeType(type, name)) attributes[name] = found->Name().Utf8();
    }
    return attributes;
}

TEST(KnowledgeType, ShowsTheInputsOfAMetaInputAsOneAttributeWhenAsked) {
    using Attributes = std::map<std::string, std::string>;
    QORTypeDictionary& types = QORGlobalFunctions::GetTypeDictionary();
    // The type may be left in the dictionary from an earlier run in the same process, so it is
    // added only when it is not found.
    if (!types.FindType(kPointType)) types.AddType(kPointType, Named("Feature"));
    const Chain chain;
    const auto reference = ChainFeature(chain);
    const QORIMetaInputs_var metaInputs = reference;

    // Without meta-inputs, each input stands for itself either way.
    EXPECT_EQ(Create(reference, "PlainChain", "Feature", QORDynamicalTypeInputs::MetaInputs), Answer{});
    EXPECT_EQ(AttributesOf("PlainChain"), (Attributes{{"Start", "Feature"}, {"End", "Feature"}, {"Ratio", "Real"}}));

    QORBaseUnknown_var made;
    QORBaseUnknown_var empty;
    metaInputs->AddMetaInput("Ends", made);
    // "Nothing" never gets a sub-input, and the maps expected below show that such an empty
    // meta-input yields no attribute.
    metaInputs->AddMetaInput("Nothing", empty);
    const QORIMetaInput_var ends = made;
    ends->AddSubInput(chain.start);
    ends->AddSubInput(chain.end);
    ends->SetType(kPointType);
    EXPECT_EQ(Create(reference, "GroupedChain", "Feature", QORDynamicalTypeInputs::MetaInputs), Answer{});
    // "Start" and "End" disappear as attributes of their own because "Ends" stands for both, with
    // the type set on it. The parameter "Ratio" is not affected.
    EXPECT_EQ(AttributesOf("GroupedChain"), (Attributes{{"Ends", kPointType}, {"Ratio", "Real"}}));
    // The meta-inputs still exist at this point. Asking for plain inputs passes them over and
    // gives the same three attributes as before they were added.
    EXPECT_EQ(Create(reference, "PlainChain", "Feature", QORDynamicalTypeInputs::Inputs), Answer{});
    EXPECT_EQ(AttributesOf("PlainChain"), (Attributes{{"Start", "Feature"}, {"End", "Feature"}, {"Ratio", "Real"}}));

    // A meta-input without a type is a feature; the inputs that it leaves out follow it.
    ends->SetType("");
    ends->RemoveSubInput(chain.end);
    EXPECT_EQ(Create(reference, "GroupedChain", "Feature", QORDynamicalTypeInputs::MetaInputs), Answer{});
    EXPECT_EQ(AttributesOf("GroupedChain"), (Attributes{{"Ends", "Feature"}, {"End", "Feature"}, {"Ratio", "Real"}}));

    ends->SetRole("En`ds");
    EXPECT_EQ(Create(reference, "GroupedChain", "Feature", QORDynamicalTypeInputs::MetaInputs),
              Refusal("InputsQuotes", {"En`ds", "`"}));
    // The refused call leaves the type as the previous one made it, so a failure does not strip or
    // half replace its attributes.
    EXPECT_EQ(AttributesOf("GroupedChain"), (Attributes{{"Ends", "Feature"}, {"End", "Feature"}, {"Ratio", "Real"}}));
}

TEST(KnowledgeType, ADocumentTemplateLeavesTheSuffixOfItsPartNumbersOut) {
    const Plate plate;
    const QORIUdfFeature_var document = QORIUdfFactory_var(plate.Container())->CreateDocumentTemplate(false);
    QOROptionalObjects parameters;
    document->GetParameters(parameters);
    ASSERT_EQ(QOROrEmpty(parameters).Size(), 1);
    QORUnicodeString suffix;
    // The role is read from the template instead of being written out here, so the check below
    // looks for the very name that the template uses.
    document->GetParameterRole((*parameters)[1], suffix);
    EXPECT_EQ(Create(document, "PlateDocument", "Feature"), Answer{});
    ASSERT_TRUE(Named("PlateDocument"));
    EXPECT_FALSE(QORIAttributesDescription_var(Named("PlateDocument"))->FindAttribute(suffix));
}

TEST(KnowledgeType, KeepsTheNamesWhereEachKindOfTemplateHasThem) {
    const Plate plate;
    const QORIUdfFactory_var factory = plate.Container();
    const QORIDynamicalType_var feature = BossFeature();
    const QORIDynamicalType_var document = factory->CreateDocumentTemplate(false);
    const QORIDynamicalType_var view = factory->CreateExternalView();
    // The type name is kept under a different key for each kind of template, while the name of the
    // super type is under "dynamicalType2" for both.
    for (const auto& [type, key] : {std::pair{feature, strUdfType}, {document, "dynamicalType1"}}) {
        QORUnicodeString name = "untouched";
        QORUnicodeString superName = "untouched";
        // Reading a name that was never set succeeds and does not touch the argument, so a caller
        // has to initialise it.
        EXPECT_EQ(type->GetSuperTypeName(superName), QORResult::Ok);
        EXPECT_EQ(superName, "untouched");
        EXPECT_EQ(type->SetTypeName("Drilled"), QORResult::Ok);
        EXPECT_EQ(type->SetSuperTypeName("Feature"), QORResult::Ok);
        EXPECT_EQ(QORSpecAttribute(type, key).GetString(), "Drilled");
        EXPECT_EQ(QORSpecAttribute(type, "dynamicalType2").GetString(), "Feature");
        EXPECT_EQ(type->GetTypeName(name), QORResult::Ok);
        EXPECT_EQ(name, "Drilled");
    }
    EXPECT_FALSE(QORSpecAttribute(feature, "dynamicalType1"));
    // Names given are not read: a view, which has no placement of its own, gets no type.
    EXPECT_EQ(Create(view, "View", "Feature"), Answer{});
    EXPECT_FALSE(Named("View"));
}

}  // namespace
