// The identification and issuer groups against hand-written golden documents of both layouts.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

#include "dfe/base/core/dfe_exception.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_escrita_teste.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"

namespace transport::mdfe {
namespace {

using teste::Compactar;
using teste::LerTestdata;
using teste::Momento;
using teste::PreencherManifesto;

// Builds the full text of an expected alert. %TAGNIVEL% stays as it is, because arg() replaces
// only numbered markers, and passing all four texts in one call keeps a marker inside one of them
// from being replaced in turn.
QString Alerta(const char* id, const char* tag, const char* rotulo, const char* msg) {
    return QStringLiteral("TAG:%TAGNIVEL% ID:%1/%2(%3) - %4.")
        .arg(QString::fromUtf8(id), QString::fromUtf8(tag), QString::fromUtf8(rotulo),
             QString::fromUtf8(msg));
}

// One golden comparison: the file expected, the changes made to the sample manifest and the
// options, and the exact alerts in order.
struct CasoDourado {
    const char* arquivo;
    std::function<void(TMDFe&, TMDFeXmlWriterOptions&)> preparar;
    QStringList alertas;
};

// The test framework finds this by its name and argument type and shows the file name in failure
// messages. Without it the case would be printed as raw bytes.
void PrintTo(const CasoDourado& caso, std::ostream* os) {
    *os << caso.arquivo;
}

class IdentificacaoEEmitente : public ::testing::TestWithParam<CasoDourado> {
protected:
    // A new fixture is made for each case, so this object exists before the test body starts and
    // is destroyed after it ends.
    teste::FusoHorarioPCN fuso_;
};

TEST_P(IdentificacaoEEmitente, TheDocumentIsTheGoldenFile) {
    const CasoDourado& caso = GetParam();
    TMDFe mdfe;
    PreencherManifesto(mdfe);
    // The writer is built before the manifest is prepared because its options are reached only
    // through it. The later changes still count, as the manifest is read when GerarXml() runs.
    TMDFeXmlWriter escritor(mdfe);
    caso.preparar(mdfe, escritor.Opcoes());
    escritor.GerarXml();

    const QByteArray dourado = LerTestdata(QString::fromLatin1(caso.arquivo));
    // Stops with the file name when the golden file could not be read, instead of comparing
    // against an empty text.
    ASSERT_FALSE(dourado.isEmpty()) << caso.arquivo;
    // Only the golden file is compacted, which lets it be laid out for reading. The writer's
    // output is just trimmed, so stray white space inside it would fail the test.
    EXPECT_EQ(QString::fromUtf8(escritor.Document().Xml()).trimmed().toStdString(),
              Compactar(QString::fromUtf8(dourado)).toStdString());
    // Joining the lists compares number, order and wording at once; a case without alerts expects
    // an empty text.
    EXPECT_EQ(escritor.ListaDeAlertas().join(QLatin1Char('\n')).toStdString(),
              caso.alertas.join(QLatin1Char('\n')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, IdentificacaoEEmitente,
    ::testing::Values(
        CasoDourado{"ide_emit_300.xml",
                    [](TMDFe& m, TMDFeXmlWriterOptions& op) {
                        TIde& ide = m.Ide();
                        ide.UFFim = QStringLiteral("SC");
                        // Removes the sample's own municipalities so that the loop leaves exactly
                        // 51, one above the limit. The names run from Municipio 01 to Municipio
                        // 51.
                        ide.infMunCarrega().Clear();
                        for (int i = 1; i <= 51; ++i) {
                            TinfMunCarregaCollectionItem& mun = ide.infMunCarrega().New();
                            mun.cMunCarrega = 3550308;
                            mun.xMunCarrega =
                                QStringLiteral("Municipio %1").arg(i, 2, 10, QLatin1Char('0'));
                        }
                        ide.infPercurso().New().UFPer = QStringLiteral("PR");
                        ide.indCanalVerde = TIndicador::tiSim;
                        ide.indCarregaPosterior = TIndicador::tiSim;
                        Temit& e = m.Emit();
                        e.xFant = QStringLiteral("TESTE CARGAS");
                        TenderEmit& a = e.enderEmit();
                        a.nro = QStringLiteral("5");
                        a.xCpl = QStringLiteral("Galpão  2");
                        // A code of 0 beside a name and a state, with NormatizarMunicipios on,
                        // takes the lookup by name. No alert for cMun is expected, so the code
                        // must be found.
                        a.cMun = 0;
                        a.xMun = QStringLiteral("Curitiba");
                        a.UF = QStringLiteral("PR");
                        a.CEP = 80010000;
                        a.fone = QStringLiteral("(41) 3333-4444");
                        a.email = QStringLiteral("fiscal@teste.com.br");
                        op.AjustarTagNro = true;
                        op.NormatizarMunicipios = true;
                    },
                    {QStringLiteral("TAG:%TAGNIVEL% ID:#20/infMunCarrega() - Número de "
                                    "ocorrências maior que o máximo permitido - Máximo 50.")}},
        CasoDourado{"ide_emit_100.xml",
                    [](TMDFe& m, TMDFeXmlWriterOptions& op) {
                        m.infMDFe().versao = 1.0;
                        TIde& ide = m.Ide();
                        // Two digits, so the length is right, but no state has this code. Only the
                        // separate check of cUF can report it.
                        ide.cUF = 99;
                        // The carrier type and the two indicators below are filled although 1.00
                        // has no such fields; the writer must pass over them.
                        ide.tpTransp = TTransportadorMDFe::ttETC;
                        ide.dhIniViagem = Momento(2026, 3, 3, 6, 0, 0);
                        ide.indCanalVerde = TIndicador::tiSim;
                        ide.indCarregaPosterior = TIndicador::tiSim;
                        // Without digits nothing is left to write, hence the alert about a missing
                        // value although the model holds a text.
                        m.Emit().IE = QStringLiteral("ISENTO");
                        m.Emit().enderEmit().nro = QStringLiteral("S/N");
                        // This case does not turn NormatizarMunicipios on, so the zero is not
                        // completed and is expected as an invalid code.
                        m.Emit().enderEmit().cMun = 0;
                        op.AjustarTagNro = true;
                    },
                    {Alerta("#5", "cUF", "Código IBGE da UF", "Conteúdo inválido"),
                     Alerta("#26", "IE", "Inscrição Estadual", "Nenhum valor informado"),
                     Alerta("#29", "cMun", "Código IBGE do município", "Conteúdo inválido")}}),
    [](const ::testing::TestParamInfo<CasoDourado>& info) {
        // Names the case after the file up to the first dot, for example ide_emit_300. Test names
        // may hold only letters, digits and underscores, so the extension has to go.
        return QString::fromLatin1(info.param.arquivo)
            .section(QLatin1Char('.'), 0, 0)
            .toStdString();
    });

class IdentificacaoEEmitenteRegras : public teste::EscritaManifesto {};

TEST_F(IdentificacaoEEmitenteRegras, TheCarrierTypeFollowsTheIssuerTypeInLayout300) {
    mdfe_.Ide().tpTransp = TTransportadorMDFe::ttETC;
    EXPECT_TRUE(Gerar().contains(QStringLiteral("<tpEmit>1</tpEmit><tpTransp>1</tpTransp><mod>")));
}

TEST_F(IdentificacaoEEmitenteRegras, TheStartOfTripCarriesTheStateOffsetInLayout300) {
    // State 13 uses the offset -04:00, which makes it visible that the offset follows cUF. The
    // expected text also pins the field as the last of the group when no indicator is set.
    mdfe_.Ide().cUF = 13;
    mdfe_.Ide().dhIniViagem = Momento(2026, 3, 3, 6, 0, 0);
    EXPECT_TRUE(Gerar().contains(QStringLiteral(
        "</infMunCarrega><dhIniViagem>2026-03-03T06:00:00-04:00</dhIniViagem></ide>")));
}

// Follows the lookup by code twice: with a known code, then with an unknown one on the same
// manifest.
TEST_F(IdentificacaoEEmitenteRegras, AMissingNameAndStateComeFromTheTableByCode) {
    TenderEmit& a = mdfe_.Emit().enderEmit();
    a.cMun = 4106902;
    a.xMun.clear();
    // A wrong state on purpose: the output must show PR, taken from the table together with the
    // name, and not the SP of the model.
    a.UF = QStringLiteral("SP");
    escritor_.Opcoes().NormatizarMunicipios = true;
    EXPECT_TRUE(Gerar().contains(
        QStringLiteral("<cMun>4106902</cMun><xMun>Curitiba</xMun><CEP>01001000</CEP><UF>PR</UF>")));
    // The model keeps what it held.
    EXPECT_TRUE(a.xMun.isEmpty());
    EXPECT_EQ(a.UF, QStringLiteral("SP"));

    // An unknown code leaves name and state empty, each with its alert.
    a.cMun = 3599999;
    // The model still says SP, so the empty UF in the output shows that the old state is not kept
    // when the lookup finds nothing.
    const QString xml = Gerar();
    EXPECT_TRUE(xml.contains(QStringLiteral("<xMun></xMun><CEP>01001000</CEP><UF></UF>")));
    EXPECT_TRUE(escritor_.ListaDeAlertas().join('\n').contains(
        QStringLiteral("ID:#32/UF(Sigla da UF) - Conteúdo inválido.")));
}

TEST_F(IdentificacaoEEmitenteRegras, AnUnreadableMunicipalityTableEndsTheRun) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // The option takes the folder, not the file, so the table needs this exact name to be found.
    QFile tabela(pasta.filePath(QStringLiteral("FxIBGE.txt")));
    ASSERT_TRUE(tabela.open(QIODevice::WriteOnly));
    tabela.write("4106902;Curitiba\n");
    // Closing writes the buffered line to disk before the writer opens the file.
    tabela.close();
    TenderEmit& a = mdfe_.Emit().enderEmit();
    a.cMun = 4106902;
    // With a code but no name the writer must read the table, which is what brings the bad line
    // into play.
    a.xMun.clear();
    escritor_.Opcoes().NormatizarMunicipios = true;
    escritor_.Opcoes().PathArquivoMunicipios = pasta.path();
    try {
        escritor_.GerarXml();
        // Reached only if generation finishes normally. An exception of another type is not caught
        // below and fails the test as well.
        ADD_FAILURE() << "no exception";
    } catch (const dfe::EFxDFeException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Tabela de municípios inválida na linha 1."));
    }
}

TEST_F(IdentificacaoEEmitenteRegras, TheIssuerRegistrationIsCheckedOnlyWhenAsked) {
    struct Caso {
        const char* ie;
        bool validar;
        const char* alerta;  // empty: none
    };
    // The second and third rows hold the same wrong number, so only the option can explain why one
    // is reported and the other is not.
    const Caso casos[] = {
        {"110.042.490.114", true, ""},
        {"110.042.490.115", true, "ID:#26/IE(Inscrição Estadual) - Conteúdo inválido."},
        {"110.042.490.115", false, ""},
        {"", true, "ID:#26/IE(Inscrição Estadual) - Nenhum valor informado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ie);
        mdfe_.Emit().IE = QString::fromUtf8(c.ie);
        escritor_.Opcoes().ValidarInscricoes = c.validar;
        Gerar();
        // The list covers the latest run only: the third row expects it empty although the second
        // has just raised an alert with the same writer.
        const QString alertas = escritor_.ListaDeAlertas().join('\n');
        // A row without an expected alert demands an empty list, which also catches alerts from
        // other fields.
        if (*c.alerta)
            EXPECT_TRUE(alertas.contains(QString::fromUtf8(c.alerta))) << alertas.toStdString();
        else
            EXPECT_TRUE(alertas.isEmpty()) << alertas.toStdString();
    }
}

}  // namespace
}  // namespace transport::mdfe
