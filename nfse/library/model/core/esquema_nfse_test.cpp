/*
 * Checks that the codes the library gives its enumerations agree with the enumerated values of the
 * national XML schema. TiposDoEsquema reads the schema file into a map from type name to set of
 * values, and CodigosDe builds the matching set by running a conversion over the members. The test
 * goes through a table of pairs and compares the sets for equality or for inclusion. Sets drop
 * order and repetition, so it checks that a code is present, not which member carries it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QSet>
#include <functional>

#include "bo_caminhos.h"
#include "dfe/xml/core/xml_document.h"
#include "nfse/library/model/core/conversao_nfse.h"

// The codes of the enumerations beside the simple types of the national layout's schema.

namespace nfse::library {
namespace {

using Conjunto = QSet<QString>;

// simpleType name -> its enumerated values.
QMap<QString, Conjunto> TiposDoEsquema() {
    QFile arquivo(bo_caminhos::NFSE_SCHEMAS_DIR() + QStringLiteral("/tiposSimples_v1.01.xsd"));
    // A file that can't be opened gives an empty map, which the test turns into a failure that
    // shows the folder.
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    dfe::TFxXmlDocument doc;
    doc.LoadFromXml(arquivo.readAll());
    QMap<QString, Conjunto> tipos;
    for (dfe::TFxXmlNode* tipo :
         doc.Root()->Childrens().FindAllAnyNs(QStringLiteral("simpleType"))) {
        const dfe::TFxXmlAttribute* nome = tipo->Attributes().Item(QStringLiteral("name"));
        const dfe::TFxXmlNode* restricao =
            tipo->Childrens().FindAnyNs(QStringLiteral("restriction"));
        if (!nome || !restricao)
            continue;
        Conjunto valores;
        for (dfe::TFxXmlNode* e :
             restricao->Childrens().FindAllAnyNs(QStringLiteral("enumeration"))) {
            if (const dfe::TFxXmlAttribute* v = e->Attributes().Item(QStringLiteral("value")))
                valores.insert(v->Content());
        }
        // A type with no enumerated values, such as one restricted by a pattern, is left out, so a
        // name absent from the map may still exist in the schema.
        if (!valores.isEmpty())
            tipos.insert(nome->Content(), valores);
    }
    return tipos;
}

// The non-empty codes of every member.
template <typename E>
std::function<Conjunto()> CodigosDe(QString (*toStr)(E)) {
    // toStr is captured by value and nothing runs yet; a row's set is built when the test calls
    // it. The walk from 0 to MemberCount minus 1 relies on members numbered without gaps.
    return [toStr] {
        Conjunto c;
        for (int i = 0; i < MemberCount<E>(); ++i) {
            const QString codigo = toStr(static_cast<E>(i));
            if (!codigo.isEmpty())
                c.insert(codigo);
        }
        return c;
    };
}

// tipoEsquema has to be the exact schema name, since the map lookup minds case.
struct Cruzamento {
    const char* tipoEsquema;
    std::function<Conjunto()> codigos;
    bool iguais;  // false: the schema's values are a part of ours (codes of later layouts)
};

TEST(EsquemaNfse, CodesMatchTheSimpleTypesOfTheNationalSchema) {
    const auto tipos = TiposDoEsquema();
    // Stops here, as otherwise the first row would report a missing type and hide the real cause.
    ASSERT_FALSE(tipos.isEmpty()) << bo_caminhos::NFSE_SCHEMAS_DIR().toStdString();
    const std::vector<Cruzamento> casos = {
        {"TSEmitenteDPS", CodigosDe(tpEmitToStr), true},
        {"TSMotivoEmisTI", CodigosDe(cMotivoEmisTIToStr), true},
        {"TSCodNaoNIF", CodigosDe(NaoNIFToStr), true},
        {"TSVincPrest", CodigosDe(vincPrestToStr), true},
        {"TSMecAFComExPrest", CodigosDe(mecAFComexPToStr), true},
        {"TSMecAFComExToma", CodigosDe(mecAFComexTToStr), true},
        {"TSMovTempBens", CodigosDe(MovTempBensToStr), true},
        {"TSCategVeic", CodigosDe(categVeicToStr), true},
        {"TSRodagem", CodigosDe(rodagemToStr), true},
        {"TSTribISSQN", CodigosDe(tribISSQNToStr), true},
        {"TSTipoImunidadeISSQN", CodigosDe(tpImunidadeToStr), true},
        {"TSTipoRetISSQN", CodigosDe(tpRetISSQNToStr), true},
        {"TBMISSQN", CodigosDe(tpBMToStr), true},
        {"TSOpExigSuspensa", CodigosDe(tpSuspToStr), true},
        {"TSOpSimpNac", CodigosDe(OptanteSNToStr), true},
        {"TSRegimeApuracaoSimpNac", CodigosDe(RegimeApuracaoSNToStr), true},
        {"TSCodJustSubst", CodigosDe(cMotivoToStr), true},
        {"TSAmbGeradorNFSe", CodigosDe(ambGerToStr), true},
        {"TSTipoEmissao", CodigosDe(tpEmisToStr), true},
        {"TSProcEmissao", CodigosDe(procEmiToStr), true},
        {"TSCategoriaServico", CodigosDe(categToStr), true},
        {"TCObjetoLocacao", CodigosDe(objetoToStr), true},
        {"TSRTCIndDest", CodigosDe(indDestToStr), true},
        {"TSRTCIndFinal", CodigosDe(indFinalToStr), true},
        {"TSRTCTpReeRepRes", CodigosDe(tpReeRepResToStr), true},
        {"TSRTCTipoChaveDFe", CodigosDe(tipoChaveDFeToStr), true},
        {"TSRTCTpOper", CodigosDe(tpOperGovNFSeToStr), true},
        {"TSModoPrestacao", CodigosDe(mdPrestacaoToStr), false},
        {"TSCodigoEventoNFSe", CodigosDe(tpEventoToStr), false},
        {"TSRTCFinNFSe", CodigosDe(finNFSeToStr), false},
        {"TSTipoCST", CodigosDe(CSTToStr), false},
        {"TSTipoRetPISCofins", CodigosDe(tpRetPisCofinsToStr), false},
        {"TSTipoIndTotTrib", CodigosDe(indTotTribToStr), false},
    };
    for (const Cruzamento& c : casos) {
        const QString nome = QString::fromLatin1(c.tipoEsquema);
        // ASSERT ends the whole test at the first absent type, while the EXPECT checks below let
        // later rows report their own differences.
        ASSERT_TRUE(tipos.contains(nome)) << c.tipoEsquema;
        const Conjunto nossos = c.codigos();
        const Conjunto doEsquema = tipos.value(nome);
        // QSet::contains with a set asks whether all its values are present, so with iguais false
        // extra codes of ours pass, but a schema value we lack fails.
        if (c.iguais)
            EXPECT_EQ(nossos, doEsquema) << c.tipoEsquema;
        else
            EXPECT_TRUE(nossos.contains(doEsquema)) << c.tipoEsquema;
    }
}

}  // namespace
}  // namespace nfse::library
