// The filling of notes stored through the editor's save on a real database, read by the
// emission reading in one snapshot: the NF-e comes out written, signed, valid against the
// official schema and verified by xmlsec1, and the data module fills the note it is asked for.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "bo_caminhos.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/notas_fiscais.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "invoicing/filling/store/leitura_emissao_nfe.h"
#include "invoicing/filling/store/preencher_nfe.h"
#include "invoicing/nfe_dm/store/nf_eletronica.h"
#include "invoicing/notes/testing/banco_notas_teste.h"
#include "invoicing/notes/testing/nota_editor_teste.h"
#include "platform/fxutil/testing/fuso_horario_pcn.h"

namespace invoicing {
namespace {

using namespace dfe;
using namespace dfe::nfe;

// Takes decimals with a comma, as in "0,18". The parse result is dereferenced unchecked, so pass
// only text that parses.
Currency C(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

// Built on first use and shared by the whole program, so the certificate that signs and the CA
// file given to xmlsec1 come from the same factory.
dfe::testing::FabricaCertificados& Fabrica() {
    static dfe::testing::FabricaCertificados f;
    return f;
}

// Prepares a component for signing and validating without any configuration row: homologation
// environment, the schemas folder of the build, and a generated certificate loaded from memory.
void Configurar(TFxNFe& nfe, const QString& pasta) {
    TConfiguracoesNFe& c = nfe.Configuracoes();
    c.WebServices().Ambiente = TFxTipoAmbiente::taHomologacao;
    c.WebServices().TimeZoneModo = TTimeZoneModoDeteccao::tzPCN;
    c.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00");
    c.Arquivos().SetPathSalvar(pasta);
    nfe.SSL().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    nfe.SSL().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    // Generated once and reused by later calls. The password given here must match the one set
    // below, or the key cannot be opened.
    static const QByteArray pfx = Fabrica().Gerar({}, "1234").pfx;
    nfe.SSL().SetDadosPFX(pfx);
    nfe.SSL().SetSenha("1234");
}

// Keeps one database for the whole suite, because its rows are only read after setup. Each test
// saves its own note and works with the number it gets back.
class PreenchimentoNFeBanco : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = std::make_unique<teste::BancoNotas>();
        auto& b = *banco_;
        // The company's city is given by name and state only. The first test expects municipality
        // code 3550308, so the filling has to find the code itself.
        b.Exec(
            "update TBEMPRESA set EMP_RAZAOSOCIAL = 'LOJA MODELO LTDA', EMP_NOMEFANTASIA = "
            "'MODELO', EMP_INSCESTRG = '111.111.111.119', EMP_FONE = '(11) 3333-4444', "
            "EMP_ENDERECO = 'RUA A', EMP_NUMERO = '10', EMP_BAIRRO = 'CENTRO', EMP_CIDADE = "
            "'São Paulo', EMP_UF = 'SP', EMP_CEP = '01310100', EMP_CNAE = 4711302, "
            "EMP_REGIMETRIBUTARIO = 'N' where EMP_IDEMPRESA = 1");
        // The customer's data is deliberately untidy: the city is in lower case and the state
        // registration has dots. The note must still come out with code 3509502 and
        // "222222222222".
        b.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_INDIE, "
            "CLI_INSCESTRG, CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCIDADE, "
            "CLI_ENDUF, CLI_ENDCEP, CLI_PRODUTORRURAL) values (7, 'COMERCIAL COMPRADORA LTDA', "
            "'44.555.666/0001-81', '1', '222.222.222.222', 'RUA B', '20', 'JARDIM', "
            "'campinas', 'SP', '13010000', 'N')");
        // Inserts products 1 to 3 in a loop inside the database, all without a tax classification.
        // Only product 3 receives one afterwards.
        b.Exec(
            "execute block as declare i integer = 1; begin while (i <= 3) do begin insert "
            "into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, PROD_CODNCM, "
            "CCLASSTRIB) values (:i, 'PRODUTO ' || :i, 'UN', '6109.10.00', null); i = i + 1; "
            "end end");
        b.Exec("update TBPRODUTO set CCLASSTRIB = '000002' where PROD_IDPRODUTO = 3");
        // The rule starts on 2026-01-01, before the notes' date of 2026-03-02, so it is in force
        // for them. Its rates, 0.1 and 0.9, are the ones written into the third line.
        b.Exec(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
            "ALIQ_IBSUF, ALIQ_CBS) values ('000002', 'CHEIA', '2026-01-01', '000', 0.1, 0.9)");
        // Only product 2 has a barcode, which is why the test looks for it in the second line,
        // Det[1].
        b.Exec(
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO, EAN_MULTIPLICADOR) values "
            "('7891000315507', 2, 1)");
    }
    static void TearDownTestSuite() { banco_.reset(); }

    // A note of three lines of CST 00 (the last classified 000002) saved through the editor's save;
    // its number.
    static int NovaNota() {
        return teste::GravarNotaCst00PeloEditor(
            banco_->Definicao(), 3, QDate(2026, 3, 2), [](int i, platform::db::MemoryTable& itens) {
                // Lines are numbered from 1 here, so 3 is the last one, which the test reads back
                // as Det[2]. The first two lines keep what the helper gave them.
                if (i != 3)
                    return;
                const auto v = [&](const char* campo, const QVariant& valor) {
                    itens.SetValue(QString::fromLatin1(campo), valor);
                };
                v("CCLASSTRIB", "000002");
                // The amounts follow from the base: 0.1% of 20 is 0.02 and 0.9% of 20 is 0.18.
                v("VL_BC_IBSCBS", QVariant::fromValue(C("20")));
                v("ALIQ_IBSUF", QVariant::fromValue(C("0,1")));
                v("VL_IBSUF", QVariant::fromValue(C("0,02")));
                v("ALIQ_CBS", QVariant::fromValue(C("0,9")));
                v("VL_CBS", QVariant::fromValue(C("0,18")));
            });
    }

    // Verifies the signed XML with an external program, independent of the code that signed it. On
    // refusal, the text in the output parameter explains the failed expectation.
    static bool XmlSecAceita(const QString& assinado, QString& saida) {
        const QString exe = QStandardPaths::findExecutable("xmlsec1");
        // A machine without the program makes the test fail with this message instead of passing
        // silently.
        if (exe.isEmpty()) {
            saida = "xmlsec1 não instalado";
            return false;
        }
        // The folder and the signed file in it are removed when the function returns, so the
        // program has to finish before that.
        QTemporaryDir dir;
        const QString arquivo = dir.filePath("assinado.xml");
        dfe::testing::FabricaCertificados::Gravar(arquivo, assinado.toUtf8());
        QProcess p;
        // The signature refers to infNFe by its Id attribute. Without a DTD xmlsec1 does not know
        // that attribute is an identifier, so it is declared here, with the namespace. The
        // generated CA is the trust anchor for the signing certificate.
        p.start(exe, {"--verify", "--id-attr:Id", "http://www.portalfiscal.inf.br/nfe:infNFe",
                      "--trusted-pem", Fabrica().CaFile(), arquivo});
        p.waitForFinished(60000);
        saida = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    platform::fxutil::testing::FusoHorarioPCN fuso_;
    QTemporaryDir dir_;
    // Static so that suite setup and teardown can reach it; the teardown destroys it explicitly
    // instead of leaving it to program exit.
    inline static std::unique_ptr<teste::BancoNotas> banco_;
};

TEST_F(PreenchimentoNFeBanco, NotaGravadaSaiAssinadaEValida) {
    const int numero = NovaNota();
    TFxNFe nfe;
    Configurar(nfe, dir_.path());
    // Series first, then number, in the identity.
    TLeituraEmissaoNFe leitura({1, numero}, banco_->Definicao());
    TOpcoesPreenchimentoNFe o;
    // The lookup by ANP code is supplied as a callback, so the filling can query the same test
    // database without being given its definition.
    o.LerMonofasico = [](int anp) {
        return LerTributacaoMonofasicaCombustivel(anp, banco_->Definicao());
    };
    PreencherNotaFiscalFx(nfe, leitura, true, o);
    // A reference into the component's list: the XML generated and signed below belongs to this
    // same note.
    NotaFiscal& n = nfe.NotasFiscais().Items(0);
    const TNFe& d = n.NFe();
    EXPECT_EQ(d.Ide.nNF, numero);
    EXPECT_EQ(d.Emit.CNPJCPF, "11222333000181");
    EXPECT_EQ(d.Emit.EnderEmit.cMun, 3550308);
    EXPECT_EQ(d.Dest.EnderDest.cMun, 3509502);
    EXPECT_EQ(d.Dest.IE, "222222222222");
    ASSERT_EQ(d.Det.Count(), 3);
    EXPECT_EQ(d.Det[1].Prod.cEAN, "7891000315507");
    // Three lines adding up to 60, so a line lost or counted twice shows in the total.
    EXPECT_EQ(d.Total.ICMSTot.vProd, C("60"));
    // A line without a classification must carry no IBS/CBS group at all, while the third line
    // must carry one.
    EXPECT_TRUE(d.Det[0].Imposto.IBSCBS.Vazio());
    EXPECT_EQ(d.Det[2].Imposto.IBSCBS.cClassTrib, "000002");
    EXPECT_EQ(d.Det[2].Imposto.IBSCBS.gIBSCBS.gCBS.vCBS, C("0,18"));
    // The random code stored by the save is the key's.
    const int cnf = banco_
                        ->Scalar(
                            "select NFS_NFE_CNF from TBNFSAIDA where NFS_SERIE = 1 and "
                            "NFS_IDNFSAIDA = :N",
                            {numero})
                        .toInt();
    // Rules out zero first; otherwise a code missing on both sides would pass the comparison
    // below.
    EXPECT_GT(cnf, 0);
    // Order matters from here: the XML is generated, then signed, then validated, and the signed
    // text is what goes to xmlsec1.
    n.GerarXML();
    EXPECT_EQ(n.NFe().Ide.cNF, cnf);
    n.Assinar();
    EXPECT_NO_THROW(n.Validar()) << n.ErroValidacaoCompleto.toStdString();
    QString saida;
    EXPECT_TRUE(XmlSecAceita(n.XMLAssinado(), saida)) << saida.toStdString();
}

TEST_F(PreenchimentoNFeBanco, ModuloDeDadosPreencheANotaPedida) {
    const int numero = NovaNota();
    TNFEletronica dm(banco_->Definicao());
    // The first call empties the list and adds the note; the second adds it again without
    // emptying, hence two entries. The module is not configured beforehand, as filling needs only
    // the database.
    dm.PreencherNotaFiscal(numero, 1, true);
    dm.PreencherNotaFiscal(numero, 1, false);
    ASSERT_EQ(dm.FxNFe.NotasFiscais().Count(), 2);
    EXPECT_EQ(dm.FxNFe.NotasFiscais().Items(1).NFe().Ide.nNF, numero);
    // An absent note: the filling's message, the list as it was.
    EXPECT_EQ(teste::Erro([&] { dm.PreencherNotaFiscal(999999, 1, true); }),
              "Nota fiscal número \"000999999\" não foi encontrado, verifique.");
    // The failed call asked for the list to be emptied, yet both notes remain: the missing note
    // must be detected before the list is touched.
    EXPECT_EQ(dm.FxNFe.NotasFiscais().Count(), 2);
}

}  // namespace
}  // namespace invoicing
