// The filling of the NF-e from a stored note: a table of notes (regimes, CST and CSOSN,
// interstate sharing, foreign and CPF recipients, import, fuel and LPG, firearm, services,
// complementary and return notes, remittance, contingency, many references) whose documents
// are checked field by field, then written, signed and validated against the official schema
// and verified by xmlsec1; every refusal of the filling has a row of its own.
#include "invoicing/filling/store/preencher_nfe.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

#include "bo_caminhos.h"
#include "dfe/base/core/dfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/notas_fiscais.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/util/core/dfe_util.h"
#include "invoicing/filling/testing/leitura_fixa_teste.h"
#include "platform/fxutil/testing/fuso_horario_pcn.h"

namespace invoicing {
namespace {

using namespace dfe;
using namespace dfe::nfe;
using teste::C;
using teste::TLeituraFixa;

// Created on first use and shared by all tests, so the signing certificate and the CA file handed
// to xmlsec1 come from the same factory.
dfe::testing::FabricaCertificados& Fabrica() {
    static dfe::testing::FabricaCertificados f;
    return f;
}

// A key of an NF-e (or NFC-e) of the given issuer.
QString Chave(const QString& cnpj, int modelo, int numero, int uf = 35) {
    // The numeric code is derived from the number (100 gives 10203140) and the date is fixed, so
    // two calls with the same arguments give the same key. Tests rely on this when they build the
    // expected key a second time.
    return util::GerarChaveAcesso(uf, cnpj, 1, -1, modelo, 10203040 + numero, 1, numero,
                                  QDate(2026, 2, 10));
}
// The issuer of the fixture note. A key built with it refers to one of the company's own
// documents, and one built with kCliente to a document of the recipient. The reference rules
// depend on this difference.
const QString kEmpresa = QStringLiteral("11222333000181");
const QString kCliente = QStringLiteral("44555666000181");

// Agora is left unset, so the clock of the machine applies unless a test sets its own.
TOpcoesPreenchimentoNFe Opcoes() {
    TOpcoesPreenchimentoNFe o;
    o.VersaoProcesso = QStringLiteral("2026.03.01.000");
    // Written with punctuation on purpose: the first case expects 99888777000100 and 1140001000 in
    // the document.
    o.ResponsavelTecnico = {"99.888.777/0001-00", "SUPORTE", "suporte@example.com",
                            "(11) 4000-1000"};
    // Answers for the LPG code alone. For any other code it returns the structure untouched, which
    // the filling takes as "no monophasic rate".
    o.LerMonofasico = [](int anp) {
        TTributacaoMonofasicaCombustivel t;
        if (anp == 210203001) {
            t.cProdANP = anp;
            t.Descricao = "GLP";
            t.uTrib = "KG";
            t.adRemICMS = 1.4;
        }
        return t;
    };
    return o;
}

// GoogleTest builds a new fixture for each test, so each one starts with an empty list of notes.
// Inside a test the same nfe_ serves all the cases of a table, which is why the helpers fill with
// limpar set.
class PreenchimentoNFe : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        TConfiguracoesNFe& c = nfe_.Configuracoes();
        c.WebServices().Ambiente = TFxTipoAmbiente::taHomologacao;
        c.WebServices().TimeZoneModo = TTimeZoneModoDeteccao::tzPCN;
        c.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00");
        c.Arquivos().SetPathSalvar(dir_.filePath("salvar"));
        nfe_.SSL().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
        nfe_.SSL().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        // The certificate is generated once for all the tests, as it does not change between them.
        // The password set below must be the one it was generated with.
        static const QByteArray pfx = Fabrica().Gerar({}, "1234").pfx;
        nfe_.SSL().SetDadosPFX(pfx);
        nfe_.SSL().SetSenha("1234");
    }

    // The snapshot keys are derived from the items as they stand now, so a case must finish
    // changing its items first. Keys that are already there are kept, which lets a case supply
    // mismatched ones. The returned reference points into the list and lasts until the next
    // filling clears it.
    TNFe& Preencher(TLeituraFixa& l) {
        if (l.ItensRTC.empty())
            l.ChavesRTC();
        PreencherNotaFiscalFx(nfe_, l, true, Opcoes());
        return nfe_.NotasFiscais().Items(0).NFe();
    }

    // Written, signed, valid against the schema and accepted by xmlsec1; the signed text.
    QString Conferir(const std::string& caso) {
        // Works on the first note of the list, so a filling must have succeeded before.
        // Generating, signing and validating follow in that order, as each step uses the result of
        // the one before.
        NotaFiscal& n = nfe_.NotasFiscais().Items(0);
        n.GerarXML();
        n.Assinar();
        try {
            n.Validar();
        } catch (const platform::base::EErro& e) {
            // A schema error is recorded without leaving the method, so the signature is still
            // verified and the signed text is printed for diagnosis.
            ADD_FAILURE() << caso << ": " << e.Mensagem().toStdString() << "\n"
                          << n.ErroValidacaoCompleto.toStdString() << "\n"
                          << n.XMLAssinado().toStdString();
        }
        QString saida;
        EXPECT_TRUE(XmlSecAceita(n.XMLAssinado(), saida)) << caso << ": " << saida.toStdString();
        return n.XMLAssinado();
    }

    // Returns false when the tool is not installed, so the tests fail on such a machine instead of
    // passing without a signature check.
    static bool XmlSecAceita(const QString& assinado, QString& saida) {
        const QString exe = QStandardPaths::findExecutable("xmlsec1");
        if (exe.isEmpty()) {
            saida = "xmlsec1 não instalado";
            return false;
        }
        QTemporaryDir dir;
        const QString arquivo = dir.filePath("assinado.xml");
        dfe::testing::FabricaCertificados::Gravar(arquivo, assinado.toUtf8());
        QProcess p;
        // The signature refers to the signed element by its Id. With no DTD at hand xmlsec1 has to
        // be told that Id on infNFe is an identifier, or it could not resolve the reference. The
        // factory's CA is given as the trusted root for the generated certificate.
        p.start(exe, {"--verify", "--id-attr:Id", "http://www.portalfiscal.inf.br/nfe:infNFe",
                      "--trusted-pem", Fabrica().CaFile(), arquivo});
        p.waitForFinished(60000);
        saida = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
        // Both parts are needed: a crashed process has no meaningful exit code, and a normal exit
        // with another code means the signature was not accepted.
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // The message of the filling's refusal, empty when it fills.
    QString Recusa(TLeituraFixa& l) {
        // Same preparation as in Preencher, so a refusal comes from what the case changed and not
        // from absent keys.
        if (l.ItensRTC.empty())
            l.ChavesRTC();
        try {
            PreencherNotaFiscalFx(nfe_, l, true, Opcoes());
        } catch (const platform::base::EErro& e) {
            // The catch names the base class, so the different refusal types all end up as plain
            // text. An unexpected success gives an empty string, which matches none of the
            // expected messages.
            return e.Mensagem();
        }
        return QString();
    }

    // Members are destroyed in reverse order, so nfe_ goes first, while its save directory and the
    // time zone object still exist.
    platform::fxutil::testing::FusoHorarioPCN fuso_;
    QTemporaryDir dir_;
    TFxNFe nfe_;
};

// ---- the fixture notes ----

void SimplesNacional(TLeituraFixa& l, const char* csosn) {
    // Turns the fixture into a note of a Simples Nacional company. The CST is blanked, which also
    // shows that the filling does not need it when a CSOSN is given.
    l.Cab.EmpRegimeTributario = "S";
    TItemNFe& i = l.Itens[0];
    i.SnCsosn = QString::fromLatin1(csosn);
    i.CstB = "";
    if (QByteArray(csosn) == "101") {
        // A rate of 2.5% on the line's 100.00 gives a credit of 2.50.
        i.SnPcCredito = C("2,5");
        i.SnVlCredito = C("2,5");
    }
    // Apart from 900 these notes carry no own ICMS, so line and header are cleared together;
    // otherwise the totals would show an amount that no line has.
    if (QByteArray(csosn) != "900") {
        i.VlBaseIcms = i.PcAliquotaIcms = i.VlIcms = Currency();
        l.Cab.NfVlBaseIcms = l.Cab.NfVlIcms = Currency();
    }
}

void Glp(TLeituraFixa& l, const char* classificacao, int ano) {
    l.Cab.NfDtEmissao = platform::base::DateTimeToTDateTime(QDate(ano, 3, 2), QTime(10, 0));
    l.Cab.NfDtSaida = platform::base::DateToTDateTime(QDate(ano, 3, 2));
    TItemNFe& i = l.Itens[0];
    i.CodigoNcm = "27111910";
    i.Cfop = "5656";
    i.CstB = "61";
    i.VlBaseIcms = i.PcAliquotaIcms = i.VlIcms = Currency();
    l.Cab.NfVlBaseIcms = l.Cab.NfVlIcms = Currency();
    i.CombCodanp = 210203001;
    i.CombDescanp = "GLP";
    i.CombUfconsumo = "SP";
    // The three shares add up to exactly 100, and the starting value is above zero. The refusal
    // table breaks each of these conditions in turn.
    i.GasPglp = 60;
    i.GasPgnn = 25;
    i.GasPgni = 15;
    i.GasVpart = 5.25;
    i.TribUnid = "KG";
    // Thirteen KG per unit sold: with a quantity of 2 the line has 26 taxable KG, the same
    // quantity as in the snapshot below.
    i.TribQt = C("13");
    i.Cclasstrib = QString::fromLatin1(classificacao);
    if (QByteArray(classificacao) == "620001") {
        TFotografiaMonoProprioGLP f;
        f.Informada = true;
        f.Unidade = "KG";
        f.Dados.Ano = ano;
        f.Dados.Base = C("100");
        f.Dados.Quantidade = C("26");
        // Before 2029 the IBS is a percentage: 0.1% of 100 gives 0.10. From 2029 on it is an
        // amount per unit: 26 x 0.5 = 13.
        if (ano < 2029) {
            f.Dados.AliqUF = C("0,1");
            // The municipal rate keeps its default but is flagged as informed, as the flags tell a
            // given rate from one that was never stored.
            f.Dados.AliqUFInformada = f.Dados.AliqMunInformada = true;
            f.ValorIBS = C("0,1");
        } else {
            f.Dados.AdRemIBS = C("0,5");
            f.Dados.AdRemIBSInformado = true;
            f.ValorIBS = C("13");
        }
        // The CBS changes earlier than the IBS: 0.9% of 100 gives 0.90 in 2026, and later years
        // use 26 x 0.2 = 5.20.
        if (ano == 2026) {
            f.Dados.AliqCBS = C("0,9");
            f.Dados.AliqCBSInformada = true;
            f.ValorCBS = C("0,9");
        } else {
            f.Dados.AdRemCBS = C("0,2");
            f.Dados.AdRemCBSInformado = true;
            f.ValorCBS = C("5,2");
        }
        // Snapshots are kept by the id of the stored row, which is 1000 plus the item number in
        // these fixtures.
        l.MonoProprio[1001] = f;
    } else {
        // The retained case stores amounts instead of rates: the flag that they were informed,
        // then 0.50 of IBS and 1.50 of CBS.
        l.MonoRetido[1001] = {true, C("0,5"), C("1,5")};
    }
}

// A line classified 000001 with its IBS/CBS values and its advanced snapshot row.
void Classificada(TLeituraFixa& l, int n, const char* classificacao = "000001") {
    // n counts from 1, like the item number, and the vector from 0. The line must already exist.
    TItemNFe& i = l.Itens[static_cast<size_t>(n - 1)];
    i.Cclasstrib = QString::fromLatin1(classificacao);
    // The amounts follow from the base: 0.1% of 100 is 0.10 for the state IBS and 0.9% is 0.90 for
    // the CBS. The municipal part stays at its default.
    i.VlBcIbscbs = C("100");
    i.AliqIbsuf = C("0,1");
    i.VlIbsuf = C("0,1");
    i.AliqCbs = C("0,9");
    i.VlCbs = C("0,9");
    TItemAvancadoRTCNFe a;
    // A row that exists but holds no adjustment is what an ordinary line needs; without it the
    // filling refuses the item.
    a.Encontrado = true;
    l.Avancados[1000 + n] = a;
    // The header receives the amounts of this one line, so the totals fit a note with a single
    // classified item.
    l.Cab.VlBcIbscbs = C("100");
    l.Cab.VlIbsuf = C("0,1");
    l.Cab.VlCbs = C("0,9");
}

void Servico(TLeituraFixa& l) {
    l.Cab.EmpPrestadorServico = "S";
    l.Cab.EmpIm = "12345";
    TServicoNFe s;
    s.IdProduto = 77;
    s.IdItem = 2;
    s.Cfop = "5933";
    s.Descricao = "INSTALACAO";
    s.Unidade = "UN";
    s.Quantidade = C("1");
    s.VlUnitario = C("80");
    s.VlTotal = C("80");
    s.Tributacao = "N";
    // 5% of 80 gives an ISS of 4.00.
    s.IssqnVlbc = C("80");
    s.IssqnPcimposto = C("5");
    s.IssqnVlimposto = C("4");
    s.CodCidade = 3550308;
    s.TipoServico = "14.01";
    s.PisSituacaoInteiro = 1;
    s.PisSituacaoTexto = "01";
    s.CofinsSituacaoInteiro = 1;
    s.CofinsSituacaoTexto = "01";
    l.Servicos.push_back(s);
    TServicoRTCNFe r;
    r.NfssIdproduto = 77;
    r.Cst = "000";
    r.Cclasstrib = "000001";
    // The IBS/CBS amounts follow from the same base: 0.1% of 80 is 0.08 and 0.9% is 0.72.
    r.Base = C("80");
    r.AliqUf = 0.1;
    r.VlUf = C("0,08");
    r.AliqCbs = 0.9;
    r.VlCbs = C("0,72");
    r.NfssIdnfsservico = 1;
    l.ServicosRTC.push_back(r);
    TItemAvancadoRTCNFe a;
    a.Encontrado = true;
    // Service rows share the map with the product rows but sit at 100000 plus their id, so service
    // 1 cannot collide with product row 1001.
    l.Avancados[100001] = a;
    l.Cab.NfIssqnVlservico = C("80");
    l.Cab.NfIssqnVlbc = C("80");
    l.Cab.NfIssqnVliss = C("4");
    // Product 100 plus service 80. The payment is raised with it, so that the two agree.
    l.Cab.NfVlTtNotaFiscal = C("180");
    l.Pagamentos[0].Valor = C("180");
}

// One row of the table: Montar changes the default note, and ConferirModelo inspects the filled
// model before any XML is written.
struct TCasoNota {
    const char* Nome;
    std::function<void(TLeituraFixa&)> Montar;
    std::function<void(const TNFe&)> ConferirModelo;
};

// Built once on the first call. Each setup function works on the note it is given, so the rows do
// not affect each other.
const std::vector<TCasoNota>& CasosNotas() {
    static const std::vector<TCasoNota> casos = {
        {"cst00", [](TLeituraFixa&) {},
         [](const TNFe& n) {
             // The untouched fixture: a normal-regime company selling one product for 100.00 in
             // cash. The other cases state just their differences from it.
             EXPECT_EQ(n.Ide.modelo, 55);
             EXPECT_EQ(n.Ide.nNF, 123);
             EXPECT_EQ(n.Ide.tpEmis, TFxTipoEmissao::teNormal);
             EXPECT_EQ(n.Ide.tpAmb, TFxTipoAmbiente::taHomologacao);
             EXPECT_EQ(n.Ide.verProc, "2026.03.01.000");
             EXPECT_EQ(n.Dest.IE, "222222222222");
             EXPECT_EQ(n.Emit.CNAE, "4711302");
             EXPECT_EQ(n.Emit.CRT, TCRT::crtRegimeNormal);
             EXPECT_EQ(n.Dest.EnderDest.CEP, 1002000);
             EXPECT_EQ(n.infRespTec.CNPJ, "99888777000100");
             EXPECT_EQ(n.infRespTec.fone, "1140001000");
             const TDetCollectionItem& d = n.Det[0];
             EXPECT_EQ(d.Prod.NCM, "61091000");
             // The fixture's product yields no usable barcode, so the layout's literal is
             // expected.
             EXPECT_EQ(d.Prod.cEAN, "SEM GTIN");
             EXPECT_EQ(d.Prod.vProd, C("100"));
             EXPECT_EQ(d.Imposto.ICMS.CST, TCSTIcms::cst00);
             EXPECT_EQ(d.Imposto.ICMS.modBC, TDeterminacaoBaseIcms::dbiValorOperacao);
             EXPECT_EQ(n.Total.ICMSTot.vProd, C("100"));
             EXPECT_EQ(n.Total.ICMSTot.vNF, C("100"));
             EXPECT_EQ(n.pag[0].tPag, TTipoPagamento::fpDinheiro);
             EXPECT_TRUE(n.InfAdic.infCpl.endsWith("PAGAMENTO: DINHEIRO: 100,00 "));
             // The item has no classification, so the IBS/CBS group must stay empty.
             EXPECT_TRUE(d.Imposto.IBSCBS.Vazio());
         }},
        {"cst10 com ST",
         [](TLeituraFixa& l) {
             TItemNFe& i = l.Itens[0];
             i.CstB = "10";
             i.Cfop = "5401";
             // A barcode with a valid check digit, which must reach the document unchanged.
             i.CodigoBarra = "7891000315507";
             // A margin of 40% lifts the base from 100 to 140. At 18% that is 25.20, and less the
             // own ICMS of 18.00 it leaves 7.20.
             i.VlBaseIcmsSt = C("140");
             i.PcAliquotaSt = C("18");
             i.VlIcmsSt = C("7,2");
             i.PcMva = C("40");
             l.Cab.NfVlBaseIcmsSt = C("140");
             l.Cab.NfVlIcmsSt = C("7,2");
             // The substituted tax is charged on top: 100 + 7.20.
             l.Cab.NfVlTtNotaFiscal = C("107,2");
             l.Pagamentos[0].Valor = C("107,2");
         },
         [](const TNFe& n) {
             const TICMS& i = n.Det[0].Imposto.ICMS;
             EXPECT_EQ(i.CST, TCSTIcms::cst10);
             EXPECT_EQ(i.modBCST, TDeterminacaoBaseIcmsST::dbisMargemValorAgregado);
             EXPECT_EQ(i.vBCST, C("140"));
             EXPECT_EQ(i.pMVAST, C("40"));
             EXPECT_EQ(n.Det[0].Prod.cEAN, "7891000315507");
             EXPECT_EQ(n.Total.ICMSTot.vST, C("7,2"));
         }},
        {"cst20 reduzida com desoneracao",
         [](TLeituraFixa& l) {
             TItemNFe& i = l.Itens[0];
             i.CstB = "20";
             // A reduction of 40% leaves a base of 60 and an ICMS of 10.80. The 40 taken out, at
             // the same 18%, are the 7.20 declared as relieved.
             i.PcReducaoIcms = C("40");
             i.VlBaseIcms = C("60");
             i.VlIcms = C("10,8");
             i.NfsiVicmsdeson = C("7,2");
             i.NfsiMotdesicms = "9";
             i.NfsiInddeduzdeson = "S";
             l.Cab.NfVlBaseIcms = C("60");
             l.Cab.NfVlIcms = C("10,8");
             l.Cab.NfVlIcmsDeson = C("7,2");
             // One placeholder is in lower case and the other in upper case; both must be replaced
             // by the header's amounts.
             l.Cab.NfInfoComplemento = "Deson <vl_icms_desonerado> ICMS <VL_ICMS>";
         },
         [](const TNFe& n) {
             const TICMS& i = n.Det[0].Imposto.ICMS;
             EXPECT_EQ(i.CST, TCSTIcms::cst20);
             EXPECT_EQ(i.pRedBC, C("40"));
             EXPECT_EQ(i.motDesICMS, TMotivoDesoneracaoICMS::mdiOutros);
             EXPECT_EQ(i.indDeduzDeson, TIndicadorEx::tieSim);
             EXPECT_TRUE(n.InfAdic.infCpl.startsWith("Deson 7,20 ICMS 10,80"));
         }},
        {"cst60 retido",
         [](TLeituraFixa& l) {
             TItemNFe& i = l.Itens[0];
             i.CstB = "60";
             i.Cfop = "5405";
             i.VlBaseIcms = i.PcAliquotaIcms = i.VlIcms = Currency();
             // Amounts retained earlier in the chain are copied to the line even though its own
             // base and value are zero.
             i.IcmsretVbcstret = C("90");
             i.IcmsretVicmsstret = C("16,2");
             i.IcmsPst = C("18");
             l.Cab.NfVlBaseIcms = l.Cab.NfVlIcms = Currency();
         },
         [](const TNFe& n) {
             const TICMS& i = n.Det[0].Imposto.ICMS;
             EXPECT_EQ(i.CST, TCSTIcms::cst60);
             EXPECT_EQ(i.vBCSTRet, C("90"));
             EXPECT_EQ(i.vICMSSTRet, C("16,2"));
             EXPECT_EQ(i.pST, C("18"));
         }},
        {"csosn101", [](TLeituraFixa& l) { SimplesNacional(l, "101"); },
         [](const TNFe& n) {
             EXPECT_EQ(n.Emit.CRT, TCRT::crtSimplesNacional);
             EXPECT_EQ(n.Det[0].Imposto.ICMS.CSOSN, TCSOSNIcms::csosn101);
             // The credit is stored in the note and carried over, not computed during the filling.
             EXPECT_EQ(n.Det[0].Imposto.ICMS.vCredICMSSN, C("2,5"));
         }},
        {"csosn102", [](TLeituraFixa& l) { SimplesNacional(l, "102"); },
         [](const TNFe& n) { EXPECT_EQ(n.Det[0].Imposto.ICMS.CSOSN, TCSOSNIcms::csosn102); }},
        {"csosn500",
         [](TLeituraFixa& l) {
             SimplesNacional(l, "500");
             l.Itens[0].Cfop = "5405";
         },
         [](const TNFe& n) { EXPECT_EQ(n.Det[0].Imposto.ICMS.CSOSN, TCSOSNIcms::csosn500); }},
        {"csosn900", [](TLeituraFixa& l) { SimplesNacional(l, "900"); },
         [](const TNFe& n) {
             EXPECT_EQ(n.Det[0].Imposto.ICMS.CSOSN, TCSOSNIcms::csosn900);
             // Under 900 the own ICMS stays, in contrast to the other CSOSN cases.
             EXPECT_EQ(n.Det[0].Imposto.ICMS.vICMS, C("18"));
         }},
        {"mei 102 e 900",
         [](TLeituraFixa& l) {
             l.Cab.EmpRegimeTributario = "M";
             l.Itens.push_back(l.Item(2));
             l.Itens[0].SnCsosn = "102";
             // The second line pairs 900 with CFOP 5904, a combination allowed for an MEI, so it
             // keeps its ICMS.
             l.Itens[1].SnCsosn = "900";
             l.Itens[1].Cfop = "5904";
             // A stored credit that must not reach the document, as the check on vCredICMSSN
             // shows.
             l.Itens[0].SnVlCredito = C("3");
             // The header counts both lines, 200 and 36, whereas the document must show what is
             // left after the first line is cleared.
             l.Cab.NfVlBaseIcms = C("200");
             l.Cab.NfVlIcms = C("36");
             l.Cab.NfVlTtNotaFiscal = C("200");
             l.Pagamentos[0].Valor = C("200");
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.Emit.CRT, TCRT::crtMEI);
             EXPECT_EQ(n.Det[0].Imposto.ICMS.vICMS, Currency());
             EXPECT_EQ(n.Det[0].Imposto.ICMS.vCredICMSSN, Currency());
             EXPECT_EQ(n.Det[1].Imposto.ICMS.vICMS, C("18"));
             // The totals are those of the CSOSN 900 line alone.
             EXPECT_EQ(n.Total.ICMSTot.vBC, C("100"));
             EXPECT_EQ(n.Total.ICMSTot.vICMS, C("18"));
         }},
        {"interestadual consumidor final com partilha",
         [](TLeituraFixa& l) {
             TCabecalhoNFe& c = l.Cab;
             // A recipient with a CPF and state-registration code "9" must come out as a
             // non-contributor without an IE.
             c.CliCnpjCpf = "12345678909";
             c.CliIndie = "9";
             c.CliEndUf = "RJ";
             c.CliEndCidade = "RIO DE JANEIRO";
             c.CliEndCidadeIbge = 3304557;
             c.CliEndCep = "20000000";
             c.NfDestino = 1;
             // The stored value "0" is the one that yields a final consumer, as the check on
             // indFinal shows.
             c.NfConsumidorFinal = "0";
             c.VIcmsUfDestDecimal = 10;
             c.VIcmsUfRemetDecimal = 0;
             c.VFcpUfDestDecimal = 2;
             c.VIcmsUfDestEstendido = C("10");
             c.VFcpUfDestEstendido = C("2");
             c.NfVlIcms = C("12");
             TItemNFe& i = l.Itens[0];
             i.Cfop = "6108";
             i.PcAliquotaIcms = C("12");
             i.VlIcms = C("12");
             i.VIcmsUfDest = 10;
             i.VBcUfDest = 100;
             // The gap between 22% and 12% on a base of 100 is 10.00. The whole share goes to the
             // destination state, and the FCP adds 2% or 2.00.
             i.PIcmsInter = 12;
             i.PIcmsUfDest = 22;
             i.PIcmsInterPart = 100;
             i.VFcpUfDest = 2;
             i.PFcpUfDest = 2;
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.Ide.idDest, TDestinoOperacao::doInterestadual);
             EXPECT_EQ(n.Ide.indFinal, TConsumidorFinal::cfConsumidorFinal);
             EXPECT_EQ(n.Dest.indIEDest, TindIEDest::inNaoContribuinte);
             EXPECT_TRUE(n.Dest.IE.isEmpty());
             const TICMSUFDest& u = n.Det[0].Imposto.ICMSUFDest;
             EXPECT_EQ(u.vICMSUFDest, C("10"));
             EXPECT_EQ(u.pFCPUFDest, C("2"));
             // The text names both states and prints the remitter's share even when it is zero.
             EXPECT_TRUE(n.InfAdic.infCpl.contains(
                 "Valor ICMS para UF destino (RJ): R$ 10,00\r\nValor ICMS UF remetente (SP): R$ "
                 "0,00\r\nValor FCP para o destino: R$ 2,00"));
         }},
        {"destinatario estrangeiro",
         [](TLeituraFixa& l) {
             TCabecalhoNFe& c = l.Cab;
             c.CliRazaoSocial = "FOREIGN BUYER INC";
             // The state "EX" marks a foreign address, so the city given here must give way to the
             // code 9999999 and the name EXTERIOR.
             c.CliEndUf = "EX";
             c.CliEndCodpais = 2496;
             c.CliEndPais = "ESTADOS UNIDOS";
             c.CliEndCidade = "MIAMI";
             c.NfDestino = 2;
             c.ExpUfEmbarque = "SP";
             c.ExpLocalEmbarque = "PORTO DE SANTOS";
             TItemNFe& i = l.Itens[0];
             i.Cfop = "7102";
             i.CstB = "41";
             i.VlBaseIcms = i.PcAliquotaIcms = i.VlIcms = Currency();
             c.NfVlBaseIcms = c.NfVlIcms = Currency();
         },
         [](const TNFe& n) {
             // The document number stored for the recipient must not appear as a CNPJ or CPF.
             EXPECT_TRUE(n.Dest.CNPJCPF.isEmpty());
             EXPECT_EQ(n.Dest.indIEDest, TindIEDest::inNaoContribuinte);
             EXPECT_EQ(n.Dest.EnderDest.cMun, 9999999);
             EXPECT_EQ(n.Dest.EnderDest.xMun, "EXTERIOR");
             EXPECT_EQ(n.Ide.idDest, TDestinoOperacao::doExterior);
             EXPECT_EQ(n.exporta.xLocExporta, "PORTO DE SANTOS");
         }},
        {"importacao com adicoes",
         [](TLeituraFixa& l) {
             TCabecalhoNFe& c = l.Cab;
             c.NfTipo = "E";
             c.NfNaturezaOperacao = "COMPRA PARA COMERCIALIZACAO";
             c.CliRazaoSocial = "EXPORTER LLC";
             c.CliEndUf = "EX";
             c.CliEndCodpais = 2496;
             c.CliEndPais = "ESTADOS UNIDOS";
             c.NfDestino = 2;
             c.DiNumero = "2612345678";
             c.DiDtRegistro = platform::base::DateToTDateTime(QDate(2026, 2, 20));
             c.DiDesembaracoLocal = "SANTOS";
             c.DiDesembaracoUf = "SP";
             c.DiDesembaracoData = platform::base::DateToTDateTime(QDate(2026, 2, 22));
             c.DiCodigoExportador = "EXP01";
             c.NfVlIi = C("10");
             l.Itens[0].Cfop = "3102";
             l.Itens[0].CstA = "1";
             l.Itens[0].IiVlbasecalculo = C("100");
             l.Itens[0].IiVlimposto = C("10");
             // Each row holds number, sequence, manufacturer and discount. The second one has no
             // discount, so the schema check covers both forms.
             l.Adicoes = {{1, 1, "FAB1", C("2,5")}, {2, 1, "FAB2", Currency()}};
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.Ide.tpNF, TTipoNFe::tnEntrada);
             // The declaration is stored in the header but must be found on the product line with
             // both additions.
             const TDICollectionItem& di = n.Det[0].Prod.DI[0];
             EXPECT_EQ(di.nDi, "2612345678");
             ASSERT_EQ(di.adi.Count(), 2);
             EXPECT_EQ(di.adi[0].vDescDI, C("2,5"));
             EXPECT_EQ(n.Det[0].Imposto.II.vII, C("10"));
         }},
        {"combustivel com CIDE",
         [](TLeituraFixa& l) {
             TItemNFe& i = l.Itens[0];
             i.CodigoNcm = "27101259";
             i.Cfop = "5656";
             i.Unidade = "L";
             i.CstB = "60";
             i.VlBaseIcms = i.PcAliquotaIcms = i.VlIcms = Currency();
             l.Cab.NfVlBaseIcms = l.Cab.NfVlIcms = Currency();
             i.CombCodanp = 320102001;
             // The surrounding blanks are there to show that the description is trimmed.
             i.CombDescanp = " GASOLINA C COMUM ";
             i.CombUfconsumo = "SP";
             // A quantity of 2 at 0.10 gives a CIDE of 0.20.
             i.CombCideBc = C("2");
             i.CombCideAliquota = C("0,1");
             i.CombCideImposto = C("0,2");
         },
         [](const TNFe& n) {
             const TComb& c = n.Det[0].Prod.comb;
             EXPECT_EQ(c.cProdANP, 320102001);
             EXPECT_EQ(c.descANP, "GASOLINA C COMUM");
             EXPECT_EQ(c.CIDE.vCIDE, C("0,2"));
             // Not LPG: the CST 60 stays without transfer.
             EXPECT_EQ(n.Det[0].Imposto.ICMS.CST, TCSTIcms::cst60);
         }},
        {"glp 620001 2026", [](TLeituraFixa& l) { Glp(l, "620001", 2026); },
         [](const TNFe& n) {
             const TDetCollectionItem& d = n.Det[0];
             EXPECT_EQ(d.Prod.qTrib, C("26"));
             // An exact comparison of doubles works because the filling performs this same
             // division of 50 by 13.
             EXPECT_EQ(d.Prod.vUnTrib, 50.0 / 13.0);
             EXPECT_EQ(d.Imposto.ICMS.CST, TCSTIcms::cst61);
             EXPECT_EQ(d.Imposto.ICMS.qBCMonoRet, C("26"));
             // 26 KG at 1.4 each give 36.40. With a single line the total must be the same.
             EXPECT_EQ(d.Imposto.ICMS.vICMSMonoRet, C("36,4"));
             EXPECT_EQ(n.Total.ICMSTot.vICMSMonoRet, C("36,4"));
             EXPECT_EQ(d.Imposto.IBSCBS.gIBSCBSMono.vTotCBSMonoItem, C("0,9"));
             EXPECT_EQ(n.Total.IBSCBSTot.gMono.vCBSMono, C("0,9"));
         }},
        {"glp 620001 2029", [](TLeituraFixa& l) { Glp(l, "620001", 2029); },
         [](const TNFe& n) {
             // The year 2029 moves the IBS to the group per unit: 26 x 0.5 = 13, on the line and
             // in the total alike.
             EXPECT_EQ(n.Det[0].Imposto.IBSCBS.gIBSCBSMono.gIBSMonoAdRem.gMonoPadrao.vIBSMono,
                       C("13"));
             EXPECT_EQ(n.Total.IBSCBSTot.gMono.vIBSMono, C("13"));
         }},
        {"glp 620006", [](TLeituraFixa& l) { Glp(l, "620006", 2026); },
         [](const TNFe& n) {
             // The retained amounts must arrive in the totals as stored, without any calculation.
             EXPECT_EQ(n.Total.IBSCBSTot.gMono.vIBSMonoRet, C("0,5"));
             EXPECT_EQ(n.Total.IBSCBSTot.gMono.vCBSMonoRet, C("1,5"));
         }},
        {"arma de fogo",
         [](TLeituraFixa& l) {
             TItemNFe& i = l.Itens[0];
             i.CodigoNcm = "93020000";
             // The text makes the line a firearm, and the integer beside it chooses restricted
             // use.
             i.ArmaTipoTexto = "1";
             i.ArmaTipoInteiro = 1;
             i.ArmaSerie = " ABC123 ";
             i.ArmaCano = "CANO9";
             i.ArmaDescr = "PISTOLA 9MM";
             i.UtilizaNumeroSerie = "S";
             // The list keeps its trailing comma, which must be gone from the additional text.
             i.NumerosSerie = "ABC123,";
         },
         [](const TNFe& n) {
             const TDetCollectionItem& d = n.Det[0];
             ASSERT_EQ(d.Prod.arma.Count(), 1);
             EXPECT_EQ(d.Prod.arma[0].tpArma, TTipoArma::taUsoRestrito);
             EXPECT_EQ(d.Prod.arma[0].nSerie, "ABC123");
             EXPECT_EQ(d.infAdProd, "Número(s) de Série: ABC123");
         }},
        {"issqn",
         [](TLeituraFixa& l) {
             // Product and service are both classified, so the note covers the two ways into the
             // IBS/CBS group.
             Servico(l);
             Classificada(l, 1);
         },
         [](const TNFe& n) {
             ASSERT_EQ(n.Det.Count(), 2);
             const TDetCollectionItem& s = n.Det[1];
             EXPECT_EQ(s.Prod.cProd, "CFOP5933");
             EXPECT_EQ(s.Prod.NCM, "99");
             EXPECT_EQ(s.Imposto.ISSQN.cListServ, "14.01");
             EXPECT_EQ(s.Imposto.IBSCBS.gIBSCBS.gCBS.vCBS, C("0,72"));
             // Services carry a date of competence, expected here to be the day of issue.
             EXPECT_EQ(platform::base::TDateTimeToDate(n.Total.ISSQNtot.dCompet),
                       QDate(2026, 3, 2));
             EXPECT_EQ(n.Emit.IM, "12345");
             // The service with a list code stays out of the product total.
             EXPECT_EQ(n.Total.ICMSTot.vProd, C("100"));
             EXPECT_EQ(n.Det[0].Imposto.IBSCBS.cClassTrib, "000001");
         }},
        {"complementar",
         [](TLeituraFixa& l) {
             l.Cab.NfFinalidade = "C";
             // A single key from the company itself, which is what the rules for a complementary
             // note demand.
             l.Referencias = {{Chave(kEmpresa, 55, 100), 1}};
             // No payments are stored, and the document must still have one entry saying that
             // there is none.
             l.Pagamentos.clear();
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.Ide.finNFe, TFinalidadeNFe::fnComplementar);
             EXPECT_EQ(n.Ide.NFref[0].refNFe, Chave(kEmpresa, 55, 100));
             EXPECT_EQ(n.pag[0].tPag, TTipoPagamento::fpSemPagamento);
             EXPECT_TRUE(n.InfAdic.infCpl.contains(
                 "Nota referenciada: " + Chave(kEmpresa, 55, 100) + ", "));
         }},
        {"devolucao ao fornecedor",
         [](TLeituraFixa& l) {
             l.Cab.NfFinalidade = "D";
             l.Cab.NfNaturezaOperacao = "DEVOLUCAO DE COMPRA";
             l.Cab.NfIpiVdevol = C("5");
             l.Itens[0].Cfop = "5202";
             l.Itens[0].IpiPdevol = C("100");
             l.Itens[0].IpiVdevol = C("5");
             // The purchase being returned was issued by the supplier, who is now the recipient,
             // so the key is built with kCliente.
             l.Referencias = {{Chave(kCliente, 55, 7), 1}};
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.Ide.finNFe, TFinalidadeNFe::fnDevolucao);
             EXPECT_EQ(n.pag.Count(), 1);
             // The fixture's cash payment is still in the note; a return must replace it with a
             // single entry without payment and with value zero.
             EXPECT_EQ(n.pag[0].tPag, TTipoPagamento::fpSemPagamento);
             EXPECT_EQ(n.pag[0].vPag, Currency());
             EXPECT_EQ(n.Det[0].vIPIDevol, C("5"));
             EXPECT_EQ(n.Total.ICMSTot.vIPIDevol, C("5"));
         }},
        {"devolucao de consumidor MG",
         [](TLeituraFixa& l) {
             TCabecalhoNFe& c = l.Cab;
             // The state matters: the refusal table uses the same issuer state, entry type and
             // finality to reach the rule that demands a reason.
             c.EmpEndUf = "MG";
             c.EmpEndUfIbge = 31;
             c.EmpEndCidade = "BELO HORIZONTE";
             c.EmpEndCidadeIbge = 3106200;
             c.NfTipo = "E";
             c.NfFinalidade = "D";
             c.CliRazaoSocial = "JOSE CONSUMIDOR";
             c.CliCnpjCpf = "12345678909";
             c.CliIndie = "9";
             c.CliEndUf = "MG";
             c.CliEndCidadeIbge = 3106200;
             // The reason for the return, with blanks to show that it is trimmed before going into
             // the text.
             c.NfInfoFisco = " PRODUTO COM DEFEITO ";
             l.Itens[0].Cfop = "1202";
             // Model 65 with state 31: the document being returned is the company's own NFC-e from
             // the same state.
             l.Referencias = {{Chave(kEmpresa, 65, 9, 31), 0}};
         },
         [](const TNFe& n) {
             // The company takes the consumer's place as recipient, and the consumer is named in
             // the text for the tax authority instead.
             EXPECT_EQ(n.Dest.CNPJCPF, kEmpresa);
             EXPECT_EQ(n.Dest.indIEDest, TindIEDest::inContribuinte);
             EXPECT_EQ(n.Ide.natOp, "DEVOLUCAO DE MERCADORIA ADQUIRIDA POR NAO CONTRIBUINTE");
             EXPECT_TRUE(n.InfAdic.infAdFisco.startsWith(
                 "Motivo: PRODUTO COM DEFEITO. Consumidor: JOSE CONSUMIDOR, CPF/CNPJ "
                 "12345678909, endereco AV B, 200, BAIRRO, "));
         }},
        {"remessa de entrega futura",
         [](TLeituraFixa& l) {
             // This CFOP requires a reference to the earlier billing note; the refusal table has
             // the same case without one.
             l.Itens[0].Cfop = "5117";
             l.Referencias = {{Chave(kEmpresa, 55, 90), 1}};
             l.Pagamentos.clear();
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.Ide.NFref.Count(), 1);
             EXPECT_EQ(n.pag[0].tPag, TTipoPagamento::fpSemPagamento);
         }},
        {"SVC-AN",
         [](TLeituraFixa& l) {
             // The stored type "S" does not say which contingency service applies. The issuer's
             // state decides: SP leads to SVC-AN here, PR to SVC-RS in the next case.
             l.Cab.NfNfeTipoemissao = "S";
             l.Cab.NfScanDthr =
                 platform::base::DateTimeToTDateTime(QDate(2026, 3, 2), QTime(9, 30));
             l.Cab.NfScanJustificativa = "SEFAZ FORA DO AR HA MAIS DE UMA HORA";
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.Ide.tpEmis, TFxTipoEmissao::teSVCAN);
             EXPECT_EQ(n.Ide.xJust, "SEFAZ FORA DO AR HA MAIS DE UMA HORA");
         }},
        {"SVC-RS",
         [](TLeituraFixa& l) {
             TCabecalhoNFe& c = l.Cab;
             c.NfNfeTipoemissao = "S";
             c.EmpEndUf = "PR";
             c.EmpEndUfIbge = 41;
             c.EmpEndCidade = "CURITIBA";
             c.EmpEndCidadeIbge = 4106902;
             c.CliEndUf = "PR";
             c.CliEndCidadeIbge = 4106902;
             c.NfScanDthr = platform::base::DateTimeToTDateTime(QDate(2026, 3, 2), QTime(9, 30));
             c.NfScanJustificativa = "SEFAZ FORA DO AR HA MAIS DE UMA HORA";
         },
         [](const TNFe& n) { EXPECT_EQ(n.Ide.tpEmis, TFxTipoEmissao::teSVCRS); }},
        {"50 referencias e duplicatas",
         [](TLeituraFixa& l) {
             // All fifty references must be in the document, but the text of the additional
             // information leaves their keys out: the label is followed directly by the payment.
             for (int i = 1; i <= 50; ++i)
                 l.Referencias.push_back({Chave(kEmpresa, 55, 200 + i), 1});
             // Two instalments of 50 make up the note's 100 and are numbered 001 and 002 in order.
             l.Duplicatas = {{platform::base::DateToTDateTime(QDate(2026, 4, 2)), C("50")},
                             {platform::base::DateToTDateTime(QDate(2026, 5, 2)), C("50")}};
             // One authorised document is written with punctuation and one without; the first must
             // come out as digits only.
             l.Autorizados = {{"123.456.789-09"}, {"55666777000188"}};
             // Rounded to 31.46, which on a note of 100 is also the percentage in the text.
             l.Cab.VlAproxTributos = C("31,456");
             // Switches the product code to the reference code, hence REF-1 instead of the id.
             l.ReferenciaProduto = true;
         },
         [](const TNFe& n) {
             EXPECT_EQ(n.Ide.NFref.Count(), 50);
             EXPECT_TRUE(n.InfAdic.infCpl.contains("Nota referenciada: \r\nPAGAMENTO"));
             EXPECT_EQ(n.Cobr.Fat.nFat, "NF000000123/001");
             EXPECT_EQ(n.Cobr.Dup[1].nDup, "002");
             EXPECT_EQ(n.autXML[0].CNPJCPF, "12345678909");
             EXPECT_EQ(n.Total.ICMSTot.vTotTrib, C("31,46"));
             EXPECT_TRUE(n.InfAdic.infCpl.contains(
                 "Valor Aproximado dos Impostos: 31,46(31,46%) Fonte: IBPT"));
             EXPECT_EQ(n.Det[0].Prod.cProd, "REF-1");
         }},
    };
    return casos;
}

TEST_F(PreenchimentoNFe, CadaNotaPreenchidaPassaNoEsquemaENaAssinatura) {
    // The cases run in one test over one component, so each filling has to clear the note of the
    // case before.
    for (const TCasoNota& caso : CasosNotas()) {
        SCOPED_TRACE(caso.Nome);
        TLeituraFixa l;
        caso.Montar(l);
        TNFe* n = nullptr;
        try {
            n = &Preencher(l);
        } catch (const platform::base::EErro& e) {
            // An unexpected refusal is recorded and the loop goes on, so one broken case does not
            // hide the rest. The continue is required, as n is still null.
            ADD_FAILURE() << caso.Nome << ": " << e.Mensagem().toStdString();
            continue;
        }
        // The model is checked first: if a field is wrong, its failure shows up before the long
        // schema report.
        caso.ConferirModelo(*n);
        Conferir(caso.Nome);
    }
}

TEST_F(PreenchimentoNFe, CodigoNumericoAleatorioNuncaDerivadoDoNumero) {
    QSet<int> codigos;
    for (int i = 0; i < 5; ++i) {
        TLeituraFixa l;
        const int cnf = Preencher(l).Ide.cNF;
        // The fixture's note is number 123, so a code of 124 would be one simply counted on from
        // it.
        EXPECT_NE(cnf, 124);
        EXPECT_TRUE(util::ValidarCodigoDFe(cnf, 123));
        codigos.insert(cnf);
    }
    // More than one distinct value in five fillings is enough to show that the code is not a
    // function of the note. Demanding five different ones would make a rare repetition fail the
    // test.
    EXPECT_GT(codigos.size(), 1);
    // The code stored with the note is kept when it is one for the number.
    TLeituraFixa l;
    l.Cab.NfNfeCnf = 48213377;
    EXPECT_EQ(Preencher(l).Ide.cNF, 48213377);
    // One equal to the number is not.
    l.Cab.NfNfeCnf = 123;
    // The same reading is filled again, now with a stored code that equals the note number; it
    // must be replaced.
    EXPECT_NE(Preencher(l).Ide.cNF, 123);
}

// A note stored with its date alone (an order's export writes the day) is issued at the time
// it is filled, on its own day; a note with its time keeps it.
TEST_F(PreenchimentoNFe, NotaSoComDataSaiComAHoraDaEmissao) {
    TLeituraFixa l;
    // These tests call the filling directly to pass their own options, so the keys that Preencher
    // would add have to be built by hand.
    l.ChavesRTC();
    l.Cab.NfDtEmissao = platform::base::DateToTDateTime(QDate(2026, 3, 2));
    TOpcoesPreenchimentoNFe o = Opcoes();
    // The clock stands two days after the note. If its date leaked into the result, the 4th would
    // appear instead of the 2nd.
    o.Agora = [] { return QDateTime(QDate(2026, 3, 4), QTime(14, 35, 20)); };
    PreencherNotaFiscalFx(nfe_, l, true, o);
    EXPECT_EQ(platform::base::TDateTimeToDateTime(nfe_.NotasFiscais().Items(0).NFe().Ide.dEmi),
              QDateTime(QDate(2026, 3, 2), QTime(14, 35, 20)));
    const QString xml = Conferir("so data");
    EXPECT_TRUE(xml.contains(QStringLiteral("<dhEmi>2026-03-02T14:35:20-03:00</dhEmi>")))
        << xml.toStdString();

    // The counterpart: the stored time of 10:00 wins over the clock's 14:35.
    l.Cab.NfDtEmissao = platform::base::DateTimeToTDateTime(QDate(2026, 3, 2), QTime(10, 0));
    PreencherNotaFiscalFx(nfe_, l, true, o);
    EXPECT_EQ(platform::base::TDateTimeToDateTime(nfe_.NotasFiscais().Items(0).NFe().Ide.dEmi),
              QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
}

// An item of a Simples Nacional company stored with an ICMS rate (typed in the note's item
// editor) carries it only under CSOSN 900; any other CSOSN fills no own ICMS, so the DANFE
// printed from the note shows no rate the XML does not send.
TEST_F(PreenchimentoNFe, SimplesNacionalSoLevaAliquotaPropriaNoCsosn900) {
    for (const char* csosn : {"102", "101", "900"}) {
        SCOPED_TRACE(csosn);
        TLeituraFixa l;
        SimplesNacional(l, csosn);
        TItemNFe& i = l.Itens[0];
        // Set after the helper, which clears these fields for every CSOSN but 900. Here they must
        // be present for all three, as it is the filling that has to drop them.
        i.VlBaseIcms = C("10");
        i.PcAliquotaIcms = C("18");
        i.VlIcms = C("1,8");
        const TICMS& icms = Preencher(l).Det[0].Imposto.ICMS;
        const bool proprio = QByteArray(csosn) == "900";
        EXPECT_EQ(icms.pICMS, proprio ? C("18") : Currency());
        EXPECT_EQ(icms.vICMS, proprio ? C("1,8") : Currency());
        EXPECT_EQ(icms.vBC, proprio ? C("10") : Currency());
    }
}

TEST_F(PreenchimentoNFe, LimparEsvaziaALista) {
    TLeituraFixa l;
    l.ChavesRTC();
    // Two fillings without limpar pile up in the list; the third one, with it, leaves just its own
    // note.
    PreencherNotaFiscalFx(nfe_, l, false, Opcoes());
    PreencherNotaFiscalFx(nfe_, l, false, Opcoes());
    EXPECT_EQ(nfe_.NotasFiscais().Count(), 2);
    PreencherNotaFiscalFx(nfe_, l, true, Opcoes());
    EXPECT_EQ(nfe_.NotasFiscais().Count(), 1);
}

TEST_F(PreenchimentoNFe, SemResponsavelTecnicoOGrupoFicaDeFora) {
    TLeituraFixa l;
    l.ChavesRTC();
    TOpcoesPreenchimentoNFe o = Opcoes();
    // An empty CNPJ is what leaves the group out. The test looks at the model and at the XML,
    // since an empty group in the text could fail the schema.
    o.ResponsavelTecnico = {};
    PreencherNotaFiscalFx(nfe_, l, true, o);
    EXPECT_TRUE(nfe_.NotasFiscais().Items(0).NFe().infRespTec.CNPJ.isEmpty());
    const QString xml = Conferir("sem responsavel");
    EXPECT_FALSE(xml.contains("infRespTec"));
}

// One row of the refusal table: the complete message and the change to the default note that
// provokes it. The comparison is for equality, so wording and line breaks count.
struct TCasoRecusa {
    const char* Mensagem;
    std::function<void(TLeituraFixa&)> Montar;
};

// A line's refused value comes in the list of the note's problems, with the line's number and
// product.
#define ITEM_1 "Corrija os itens da nota antes de enviar:\r\nItem 1 (PRODUTO 1): "

TEST_F(PreenchimentoNFe, CadaRecusaComSuaMensagem) {
    // A valid LPG note, from which the two gas cases spoil one value each.
    const auto glp = [](TLeituraFixa& l) { Glp(l, "620001", 2026); };
    const std::vector<TCasoRecusa> casos = {
        {"Nota fiscal número \"000000123\" não foi encontrado, verifique.",
         [](TLeituraFixa& l) { l.Cab = TCabecalhoNFe(); }},
        {"Referência de cupom incompleta. Confira ECF, COO e chave de acesso.",
         [](TLeituraFixa& l) {
             // A receipt with no key and a zero in its last field, thus incomplete.
             l.Cupons = {{QString(), 1, 0}};
         }},
        {"Referência 1: Chave referenciada inválida. Confira a composição e o dígito verificador.",
         [](TLeituraFixa& l) {
             QString k = Chave(kEmpresa, 55, 5);
             // Position 43 is the last of the 44 digits, the check digit. Choosing between 1 and 0
             // makes sure that the digit changes whatever it was.
             k[43] = QChar(k[43] == QLatin1Char('0') ? '1' : '0');
             l.Referencias = {{k, 1}};
         }},
        {"Referência 1: A nota complementar deve referenciar documento do mesmo emitente e UF.",
         [](TLeituraFixa& l) {
             l.Cab.NfFinalidade = "C";
             // A valid key, but of another issuer, so that the issuer rule is what refuses it and
             // not the check digit.
             l.Referencias = {{Chave(kCliente, 55, 5), 1}};
         }},
        {"Referência 1: A devolucao ao fornecedor deve referenciar a NF-e de compra emitida pelo "
         "destinatario.",
         [](TLeituraFixa& l) {
             l.Cab.NfFinalidade = "D";
             // The reverse of the accepted return: the key belongs to the company instead of the
             // supplier.
             l.Referencias = {{Chave(kEmpresa, 55, 5), 1}};
         }},
        {"Referência 1: O fluxo atual não permite referência a nota em papel modelo 1.",
         [](TLeituraFixa& l) { l.ReferenciasModelo1 = {TReferenciaModelo1NFe()}; }},
        {"Esta finalidade exige exatamente um documento referenciado.",
         [](TLeituraFixa& l) { l.Cab.NfFinalidade = "C"; }},
        {"A remessa para entrega futura exige a referencia a uma NF-e de simples faturamento.",
         [](TLeituraFixa& l) { l.Itens[0].Cfop = "5117"; }},
        {"UF para contingência desconhecida!",
         [](TLeituraFixa& l) {
             l.Cab.NfNfeTipoemissao = "S";
             l.Cab.EmpEndUf = "XX";
         }},
        {"Tipo de ambiente não implementado \"Z\".",
         [](TLeituraFixa& l) { l.Cab.NfNfeTipoemissao = "Z"; }},
        {"Tag consumidor final \"2\" desconhecida.",
         [](TLeituraFixa& l) { l.Cab.NfConsumidorFinal = "2"; }},
        {"Tipo de contribuinte (Inscrição Estadual) \"3\" desconhecido.",
         [](TLeituraFixa& l) { l.Cab.CliIndie = "3"; }},
        {"Informe o motivo da devolucao em Informacoes complementares, Observacoes.",
         [](TLeituraFixa& l) {
             // The same setting as the accepted consumer return in MG, but without a reason in
             // NfInfoFisco.
             l.Cab.EmpEndUf = "MG";
             l.Cab.EmpEndUfIbge = 31;
             l.Cab.NfTipo = "E";
             l.Cab.NfFinalidade = "D";
             l.Referencias = {{Chave(kEmpresa, 65, 9, 31), 0}};
         }},
        {"Forma de pagamento \"7\" desconhecida.",
         [](TLeituraFixa& l) {
             l.Pagamentos = {{C("100"), 0, "7", "NADA"}};
         }},
        {"Nao foi possivel associar a fotografia RTC ao item da NF-e.",
         [](TLeituraFixa& l) {
             // The keys are built first and then altered, because Recusa only creates them when
             // there are none. The item has no classification and its key now has one.
             l.ChavesRTC();
             l.ItensRTC[0].Cclasstrib = "000001";
         }},
        {"A quantidade de itens diverge das fotografias RTC.",
         [](TLeituraFixa& l) {
             l.ChavesRTC();
             // A second key for a note of one item: the loop over the items ends normally and the
             // count check refuses.
             l.ItensRTC.push_back(l.ItensRTC[0]);
         }},
        {ITEM_1 "Origem \"X\" desconhecida.", [](TLeituraFixa& l) { l.Itens[0].CstA = "X"; }},
        {ITEM_1 "Situação tributária \"99\" desconhecida.",
         [](TLeituraFixa& l) { l.Itens[0].CstB = "99"; }},
        {ITEM_1 "Informe do CSOSN para o produto \"PRODUTO 1\".",
         [](TLeituraFixa& l) { l.Cab.EmpRegimeTributario = "S"; }},
        {ITEM_1 "Situação tributária no simples nacional \"109\" desconhecida.",
         [](TLeituraFixa& l) { SimplesNacional(l, "109"); }},
        {ITEM_1 "MEI: CSOSN 101 nao permitido no item 1 - PRODUTO 1. Utilize 102, 300, 400 ou 900 "
                "conforme a operacao.",
         [](TLeituraFixa& l) {
             SimplesNacional(l, "101");
             // Must follow the helper, which sets the regime to "S".
             l.Cab.EmpRegimeTributario = "M";
         }},
        {ITEM_1 "MEI: CFOP 5405 nao permitido para o CSOSN 102 no item 1 - PRODUTO 1.",
         [](TLeituraFixa& l) {
             SimplesNacional(l, "102");
             l.Cab.EmpRegimeTributario = "M";
             l.Itens[0].Cfop = "5405";
         }},
        {ITEM_1 "Motivo de desoneração do ICMS \"77\" desconhecido.",
         [](TLeituraFixa& l) {
             l.Itens[0].NfsiVicmsdeson = C("1");
             l.Itens[0].NfsiMotdesicms = "77";
         }},
        {ITEM_1 "Situação tributária do IPI \"77\" desconhecida.",
         [](TLeituraFixa& l) { l.Itens[0].IpiSituacao = "77"; }},
        {ITEM_1 "Situação tributária do PIS \"88\" desconhecida.",
         [](TLeituraFixa& l) {
             // Number and text are changed together, so neither of them offers a known code.
             l.Itens[0].PisSituacaoInteiro = 88;
             l.Itens[0].PisSituacaoTexto = "88";
         }},
        {ITEM_1 "Situação tributária do COFINS \"88\" desconhecida.",
         [](TLeituraFixa& l) {
             l.Itens[0].CofinsSituacaoInteiro = 88;
             l.Itens[0].CofinsSituacaoTexto = "88";
         }},
        {"Item: 1 - 1 PRODUTO 1\r\nSomatório dos percentuais de GLP e Gas Natural Nacional e "
         "Importado devem ser igual a 100%",
         [glp](TLeituraFixa& l) {
             glp(l);
             // 60 + 25 + 14.99 = 99.99, one hundredth short.
             l.Itens[0].GasPgni = 14.99;
         }},
        {"Item: 1 - 1 PRODUTO 1\r\nValor de partida, valor por quilograma sem ICMS, não foi "
         "informado!",
         [glp](TLeituraFixa& l) {
             glp(l);
             l.Itens[0].GasVpart = 0;
         }},
        {"Informe os valores de IBS e CBS monofasicos retidos anteriormente para o item de GLP.",
         [](TLeituraFixa& l) {
             Glp(l, "620006", 2026);
             // The classification still says retained LPG, but its stored amounts are gone.
             l.MonoRetido.clear();
         }},
        {"Fotografia RTC do item ausente. Abra e grave o item antes de emitir.",
         [](TLeituraFixa& l) {
             Classificada(l, 1);
             // The item has its amounts, but the advanced row that must accompany them is missing.
             l.Avancados.clear();
         }},
        {"A biblioteca fiscal nao serializa o grupo exigido pelo CST 011; documento nao pode ser "
         "enviado.",
         [](TLeituraFixa& l) { Classificada(l, 1, "011001"); }},
        {"A biblioteca fiscal omite gIBSCBS quando vBC e zero; documento nao pode ser enviado.",
         [](TLeituraFixa& l) {
             Classificada(l, 1);
             l.Itens[0].VlBcIbscbs = Currency();
         }},
        {"A classificacao RTC 000001 nao permite grupo de reducao. Confira a regra antes de "
         "emitir.",
         [](TLeituraFixa& l) {
             Classificada(l, 1);
             // A CBS reduction on a 000 classification, which does not admit one.
             l.Avancados[1001].PRedCbs = 60;
         }},
        {"A biblioteca fiscal omite gDif quando pDif e zero; documento nao pode ser enviado.",
         [](TLeituraFixa& l) {
             Classificada(l, 1, "510001");
             // Just the state percentage is given; the municipal and CBS ones stay at zero, which
             // is enough for the refusal.
             l.Avancados[1001].PDifIbsuf = 10;
         }},
        {"A biblioteca fiscal omite gRed quando reducao e aliquota efetiva sao zero; documento "
         "nao pode ser enviado.",
         [](TLeituraFixa& l) {
             Classificada(l, 1, "200001");
             // Reducing the CBS alone leaves the state and municipal pairs at zero, so the group
             // would be lost for them.
             l.Avancados[1001].PRedCbs = 60;
         }},
        {"Nao foi possivel associar a fotografia RTC ao servico da NF-e.",
         [](TLeituraFixa& l) {
             Servico(l);
             l.ServicosRTC[0].NfssIdproduto = 78;
         }},
        {"Fotografia RTC do servico ausente. Abra e grave o servico antes de emitir.",
         [](TLeituraFixa& l) {
             Servico(l);
             // No protocol is stored either. With one the same note passes, as a separate test
             // shows.
             l.ServicosRTC[0].CclasstribNulo = true;
         }},
        {"Situação tributária do Serviço \"Q\" desconhecida.",
         [](TLeituraFixa& l) {
             Servico(l);
             l.Servicos[0].Tributacao = "Q";
         }},
        {"A quantidade de servicos diverge das fotografias RTC.",
         [](TLeituraFixa& l) {
             Servico(l);
             l.ServicosRTC.push_back(l.ServicosRTC[0]);
         }},
    };
    for (const TCasoRecusa& caso : casos) {
        SCOPED_TRACE(caso.Mensagem);
        TLeituraFixa l;
        caso.Montar(l);
        // The messages contain accented letters, so the literals are decoded as UTF-8 before
        // comparing.
        EXPECT_EQ(Recusa(l), QString::fromUtf8(caso.Mensagem));
    }
}

TEST_F(PreenchimentoNFe, ServicoSemFotografiaComProtocoloSaiSemGrupoIBSCBS) {
    TLeituraFixa l;
    Servico(l);
    l.ServicosRTC[0].CclasstribNulo = true;
    // The protocol is what separates this note from the refused one in the table.
    l.ServicosRTC[0].NfsNfeProtocolo = "135260000000001";
    const TNFe& n = Preencher(l);
    EXPECT_TRUE(n.Det[1].Imposto.IBSCBS.Vazio());
}

TEST_F(PreenchimentoNFe, ReducaoDiferimentoCreditoPresumidoEImpostoSeletivo) {
    TLeituraFixa l;
    Classificada(l, 1, "200001");
    TItemAvancadoRTCNFe& a = l.Avancados[1001];
    // Reducing by 60% leaves 40% of each rate: 0.1 becomes 0.04 and 0.9 becomes 0.36. The
    // municipal effective rate stays at zero and is still accepted, because its reduction is not
    // zero.
    a.PRedIbsuf = a.PRedIbsmun = a.PRedCbs = 60;
    a.PAliqefetIbsuf = 0.04;
    a.PAliqefetCbs = 0.36;
    a.PDevtribCbs = 10;
    // 10% of 0.36 is 0.036, a value with three decimals chosen to show the rounding to 0.04.
    a.VlDevtribCbs = 0.036;
    a.CstIs = "000";
    a.CclasstribIs = "000001";
    a.VlBcIs = 100;
    a.AliqIs = 1;
    a.VlIs = 1;
    const TNFe& n = Preencher(l);
    const TgIBSCBS& g = n.Det[0].Imposto.IBSCBS.gIBSCBS;
    EXPECT_EQ(g.gCBS.gRed.pRedAliq, C("60"));
    EXPECT_EQ(g.gCBS.gRed.pAliqEfet, C("0,36"));
    EXPECT_EQ(g.gIBSMun.gRed.pRedAliq, C("60"));
    EXPECT_EQ(g.gCBS.gDevTrib.vDevTrib, C("0,04"));
    EXPECT_EQ(n.Det[0].Imposto.ISel.vIS, C("1"));
}

// One attempt lists every refused value of every line, not only the first one met.
TEST_F(PreenchimentoNFe, EnviarListaCadaProblemaComONumeroDoItem) {
    TLeituraFixa l;
    l.Itens.push_back(l.Item(2));
    // The keys are taken from the sound items. The changes below leave product, fuel code and
    // classification alone, so the pairing still succeeds and the tax checks are reached.
    l.ChavesRTC();
    l.Itens[0].CstA = "";
    l.Itens[0].PisSituacaoInteiro = 0;
    l.Itens[0].PisSituacaoTexto = "";
    l.Itens[0].CofinsSituacaoInteiro = 0;
    l.Itens[0].CofinsSituacaoTexto = "";
    l.Itens[1].IpiSituacao = "77";
    l.Itens[1].PisSituacaoInteiro = 88;
    l.Itens[1].PisSituacaoTexto = "88";
    EXPECT_EQ(Recusa(l).toStdString(),
              "Corrija os itens da nota antes de enviar:\r\n"
              "Item 1 (PRODUTO 1): Origem \"\" desconhecida.\r\n"
              "Item 1 (PRODUTO 1): Situação tributária do PIS \"\" desconhecida.\r\n"
              "Item 1 (PRODUTO 1): Situação tributária do COFINS \"\" desconhecida.\r\n"
              "Item 2 (PRODUTO 2): Situação tributária do IPI \"77\" desconhecida.\r\n"
              "Item 2 (PRODUTO 2): Situação tributária do PIS \"88\" desconhecida.");
}

}  // namespace
}  // namespace invoicing
