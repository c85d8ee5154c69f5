// The DPS prepared from an RPS stored in Firebird: the document the component is left with,
// field by field, for an ordinary, a Simples and an MEI provider and a separate recipient; the
// DPS the library writes, signs and sends to the fake of the national service, valid against
// the shipped DPS_v1.01.xsd with its signature verifying; and every refusal in the order of
// the steps, nothing sent.

#include "nfse/emission/store/preparador_emissao.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QMap>
#include <QRegularExpression>
#include <functional>

#include "nfse/emission/core/testing/confianca_emissao_teste.h"
#include "nfse/emission/core/testing/partes_emissao_teste.h"
#include "nfse/emission/core/transmissor_nfse.h"
#include "nfse/library/national/core/testing/emissao_nacional_teste.h"
#include "nfse/rps/core/calculo_nfse.h"
#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "platform/base/excecoes.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"

namespace nfse {
namespace {

namespace lib = library;
using platform::base::Currency;
using teste::M;

// Turns the outcome of a call into a text that can be compared in one line: a prefix for the kind
// of exception plus its message, or an empty text when nothing was raised. The kinds run from the
// particular to std::exception, so an unexpected failure shows up as "other: ..." and does not
// abort the test.
std::string Falha(const std::function<void()>& f) {
    using namespace platform::base;
    return teste::FalhaPorTipo(f, teste::TipoFalha<ERecusa>{"recusa: %1"},
                               teste::TipoFalha<EArgumentNilException>{"nil: %1"},
                               teste::TipoFalha<EArgumentOutOfRangeException>{"range: %1"},
                               teste::TipoFalha<EArgumentException>{"argument: %1"},
                               teste::TipoFalha<std::exception>{"other: %1"})
        .toStdString();
}

// The studio with its CNPJ masked, its state registration, phone and mail.
TDadosPrestadorNFSe Prestador() {
    // The mask on the CNPJ is deliberate: the tests check that the preparer accepts it, keeps it
    // in the document and that the DPS sent has digits alone.
    TDadosPrestadorNFSe p = teste::Prestador();
    p.CNPJ = QStringLiteral("11.222.333/0001-81");
    p.InscricaoEstadual = QStringLiteral("ISENTO");
    p.Telefone = QStringLiteral("1133334444");
    p.Email = QStringLiteral("nfse@estudioluz.com.br");
    return p;
}

// Joins an emission environment, inherited with its component c_, its settings p_ and its fake
// service srv_, to a database of its own. A test stores an RPS with RPS(), turns it into a
// document with Preparar() and, when it wants the full path, sends it with EnviarAutorizada(). A
// setting changed on p_ lasts until the test changes it back.
class PreparacaoNFSe : public teste::EmissaoConfiada {
protected:
    void SetUp() override {
        // A fatal failure in the base would merely return from the base's SetUp; the wrapper makes
        // this one stop as well, before it uses a component that is not ready.
        ASSERT_NO_FATAL_FAILURE(EmissaoConfiada::SetUp());
        // Starts from an empty list, so a document found later can only come from the preparer.
        c_.NotasFiscais().Clear();
        conexao_ = std::make_unique<platform::db::Connection>(banco_.Params());
        // The lines made by RPS() point to products 901 and 902. Without these rows the left join
        // would give null products and the lines would count as invalid.
        banco_.Exec(
            QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) "
                           "values (901, 'CONSULTORIA EM SISTEMAS')"));
        banco_.Exec(
            QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) "
                           "values (902, 'TREINAMENTO')"));
    }

    // The columns of a recipient in São Paulo other than the taker, with the document given.
    static QMap<QString, QVariant> DestinatarioSeparado(
        const char* documento = "11.444.777/0001-61") {
        // Keyed by column name so that it can be merged over the defaults in RPS(). The city
        // differs from the taker's, which lets the tests tell whose city was used.
        return {{"NFSE_IND_DEST", "1"},
                {"DEST_CNPJCPF", documento},
                {"DEST_NOME", "DESTINATARIO SA"},
                {"DEST_ENDERECO", "AVENIDA BRASIL"},
                {"DEST_NUMERO", "10"},
                {"DEST_BAIRRO", "JARDIM"},
                {"DEST_CEP", "01430000"},
                {"DEST_CIDADE", "SAO PAULO"},
                {"DEST_UF", "SP"},
                {"DEST_COD_MUNICIPIO", 3550308}};
    }
    // Sends the prepared RPS, which the service authorises; `dps` is the DPS the service
    // received, valid against the shipped schema.
    void EnviarAutorizada(int rps, QString& dps) {
        // Sends the document that the preparer left in c_, so Preparar has to succeed first. The
        // DPS comes back through a parameter because the ASSERT macros need a function that
        // returns void.
        const TResultadoEmissaoNFSe r = TFxNFSeTransmissor(&c_).Transmitir(rps);
        ASSERT_TRUE(AutorizacaoConfirmada(r)) << r.MensagensErros.toStdString();
        const auto pedidos = srv_->Pedidos();
        // Guards the back() below, which is undefined on an empty list.
        ASSERT_FALSE(pedidos.empty());
        dps = QString::fromUtf8(pedidos.back().membro);
        QString erro;
        // An EXPECT, so the caller still gets the text in dps and goes on with its own checks
        // after a schema error.
        EXPECT_TRUE(c_.SSL().Validar(dps, bo_caminhos::NFSE_SCHEMAS_DIR() + "/DPS_v1.01.xsd", erro))
            << erro.toStdString() << "\n"
            << dps.toStdString();
    }

    // A stored RPS of 1 000.00 in two lines (600.00 and 400.00, the second line inserted
    // first), ISS at 5% (withheld when asked), IR of 15.00 and CSLL of 10.00, with its totals as
    // the calculation gives them; the columns given replace the defaults.
    int RPS(const QMap<QString, QVariant>& colunas = {}, bool issRetido = false,
            Currency aliquota = M("5")) {
        // The stored totals are calculated with the same routine the program uses, so that the
        // preparer's validation finds them consistent. With the defaults, a base of 1 000.00 at 5%
        // gives an ISS of 50.00.
        TEntradaCalculoNFSe e;
        e.ValorServicos = M("1000");
        e.AliquotaISS = aliquota;
        e.ISSRetido = issRetido;
        e.AliquotaISSRetido = issRetido ? aliquota : Currency();
        // An override of IR or CSLL has to enter the calculation too, not just the column;
        // otherwise the net value stored would not match the withholdings. The MEI case relies on
        // this when it sets both to zero.
        e.RetencaoIR = colunas.value("VLR_IR", QVariant::fromValue(M("15"))).value<Currency>();
        e.RetencaoCSLL = colunas.value("VLR_CSLL", QVariant::fromValue(M("10"))).value<Currency>();
        const TResultadoCalculoNFSe t = CalcularValoresNFSe(e);
        // One minute back, so the emission time is already past when the note is sent. The
        // competence is taken from this same moment, so the two agree on the day even just after
        // midnight.
        const QDateTime agora = QDateTime::currentDateTime().addSecs(-60);
        QMap<QString, QVariant> v = {
            {"DTHR_EMISSAO", agora},
            {"DTHR_COMPETENCIA", QDateTime(agora.date(), QTime())},
            {"NFSE_COD_TRIB_NACIONAL", "010101"},
            {"NFSE_COD_NBS", "115011000"},
            {"VLR_ALIQUOTA", QVariant::fromValue(aliquota)},
            {"RETISSQN_ORIGEM", issRetido ? 1 : 0},
            {"RETISSQN_ALIQUOTA", QVariant::fromValue(e.AliquotaISSRetido)},
            {"RETISSQN_VLIMPOSTO", QVariant::fromValue(t.ValorISSRetido)},
            {"VLR_BSCALCULO", QVariant::fromValue(t.BaseCalculoISS)},
            {"VLR_ISS", QVariant::fromValue(t.ValorISS)},
            {"VLR_LIQUIDO", QVariant::fromValue(t.ValorLiquido)},
            {"VLR_RETENCOES", QVariant::fromValue(t.TotalRetencoesFederais)},
            {"VLR_IR", QVariant::fromValue(e.RetencaoIR)},
            {"VLR_CSLL", QVariant::fromValue(e.RetencaoCSLL)},
            {"OBSERVACOES", "Pedido 77"},
            {"NFSE_IND_DEST", "0"},
            {"NFSE_TOMADOR_CNPJCPF", "12.345.678/0001-95"},
            {"NFSE_TOMADOR_NOME", "TOMADOR DE SERVICOS LTDA"},
            {"NFSE_TOMADOR_ENDERECO", "RUA XV DE NOVEMBRO"},
            {"NFSE_TOMADOR_NUMERO", "50"},
            {"NFSE_TOMADOR_BAIRRO", "CENTRO"},
            {"NFSE_TOMADOR_CEP", "80020310"},
            {"NFSE_TOMADOR_EMAIL", "compras@tomador.com.br"},
            {"NFSE_TOMADOR_CIDADE", "CURITIBA"},
            {"NFSE_TOMADOR_UF", "PR"},
            {"NFSE_TOMADOR_COD_MUNICIPIO", 4106902},
            {"NFSE_CST_IBSCBS", "000"},
            {"NFSE_CCLASSTRIB", "000001"},
            {"NFSE_CINDOP", "100301"},
            {"NFSE_IND_FINAL", "0"},
        };
        // Overrides go in after the totals are worked out. Apart from IR and CSLL they change
        // their own column and nothing else, which is how a test plants a single defect.
        for (auto i = colunas.begin(); i != colunas.end(); ++i)
            v[i.key()] = i.value();
        const int rps = banco_.NovoRPS();
        // A column name cannot be a bound parameter, so it is put into the text, while the value
        // is bound. An empty QVariant stores null, which the tests use for missing dates and
        // codes.
        for (auto i = v.begin(); i != v.end(); ++i)
            banco_.Exec(QStringLiteral("update TB_RPS set %1 = :V where ID_RPS = :ID").arg(i.key()),
                        {i.value(), rps});
        banco_.Exec(QStringLiteral("insert into TB_RPS_ITENS (ID_RPS, ID_RPS_ITENS, ID_PRODUTO, "
                                   "VALOR_SERVICO) values (:R, 2, 902, 400)"),
                    {rps});
        banco_.Exec(QStringLiteral("insert into TB_RPS_ITENS (ID_RPS, ID_RPS_ITENS, ID_PRODUTO, "
                                   "VALOR_SERVICO) values (:R, 1, 901, 600)"),
                    {rps});
        return rps;
    }
    // Builds and runs the preparer inside one guarded call, so a refusal from either comes back as
    // text and "" means success. Passing the series explicitly keeps config.ini out of the tests.
    std::string Preparar(int rps, const TDadosPrestadorNFSe& p = Prestador(),
                         const QString& enderecoV2 = QString()) {
        return Falha([&] {
            TPreparadorEmissaoNFSe(&c_, conexao_.get(), rps, p, enderecoV2, QStringLiteral("900"))
                .Preparar();
        });
    }
    // Production under technical note 009 v1.02 (the fake's address as the v2 address).
    QString ComNota() {
        // The note takes effect with this version and the v2 address together, so the caller must
        // also pass the returned address to Preparar. The version stays set until it is put back
        // to "0".
        p_->ConfigWebServices().Producao().VersaoNT = QStringLiteral("009.1.02");
        return srv_->Url();
    }

    // Declared before the connection on purpose: members are destroyed in reverse order, so the
    // connection closes before the database it uses goes away.
    teste::BancoRPS banco_;
    std::unique_ptr<platform::db::Connection> conexao_;
};

// One wrong argument per case, the others being valid, so each message can be traced to its own
// check. The failures come from the constructor; Preparar is never reached. Key 0 is the value
// just below the lowest one accepted.
TEST_F(PreparacaoNFSe, AMissingComponentConnectionOrKeyIsRefused) {
    EXPECT_EQ(Falha([&] { TPreparadorEmissaoNFSe(nullptr, conexao_.get(), 1, Prestador()); }),
              "nil: O componente Fx NFSe nao foi informado.");
    EXPECT_EQ(Falha([&] { TPreparadorEmissaoNFSe(&c_, nullptr, 1, Prestador()); }),
              "nil: O banco de dados da NFSe nao foi informado.");
    EXPECT_EQ(Falha([&] { TPreparadorEmissaoNFSe(&c_, conexao_.get(), 0, Prestador()); }),
              "range: O numero da RPS deve ser maior que zero.");
}

// Calls SerieDPS directly, without an RPS. In homologation blanks around the number are dropped
// and leading zeros kept, as "00012" shows, while 0, 50000 and the six-digit "049999" are refused
// and a sign gives a message of its own. In production the configured text has no say, not even an
// invalid one: the series is "1".
TEST_F(PreparacaoNFSe, TheHomologationSeries) {
    const struct {
        bool producao;
        const char* serie;
        const char* esperado;
    } casos[] = {
        {false, " 900 ", "900"},
        {false, "00012", "00012"},
        {false, "049999",
         "recusa: Informe uma serie de DPS de homologacao entre 1 e 49999 no "
         "config.ini."},
        {false, "50000",
         "recusa: Informe uma serie de DPS de homologacao entre 1 e 49999 no "
         "config.ini."},
        {false, "0",
         "recusa: Informe uma serie de DPS de homologacao entre 1 e 49999 no "
         "config.ini."},
        {false, "+12", "recusa: A serie de DPS de homologacao deve conter somente digitos."},
        {true, "049999", "1"},
        {true, "+12", "1"},
    };
    for (const auto& c : casos) {
        std::string r;
        const std::string falha =
            Falha([&] { r = SerieDPS(c.producao, QString::fromLatin1(c.serie)).toStdString(); });
        // When the call raises, r stays empty and the message is compared instead, so one column
        // of the table serves both outcomes.
        EXPECT_EQ(falha.empty() ? r : falha, c.esperado) << c.serie << " " << c.producao;
    }
}

// Runs each kind of provider through the full path: the document field by field, then the DPS
// sent, checked against the schema and by its signature. The cases share everything but the
// provider flags, the ISS withholding and, for the MEI, the federal values and the rate.
TEST_F(PreparacaoNFSe, TheDocumentOfEachProviderKindAndItsSignedDps) {
    const struct {
        const char* nome;
        bool simples, mei, issRetido;
    } casos[] = {
        {"ordinary, ISS withheld", false, false, true},
        {"Simples", true, false, false},
        {"MEI", true, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TDadosPrestadorNFSe p = Prestador();
        p.OptanteSimplesNacional = c.simples;
        p.MEI = c.mei;
        QMap<QString, QVariant> colunas;
        // The preparer refuses an MEI with federal withholdings, so the default IR of 15.00 and
        // CSLL of 10.00 have to go.
        if (c.mei) {
            colunas["VLR_IR"] = QVariant::fromValue(Currency());
            colunas["VLR_CSLL"] = QVariant::fromValue(Currency());
        }
        const int rps = RPS(colunas, c.issRetido, c.mei ? Currency() : M("5"));
        ASSERT_EQ(Preparar(rps, p), "");
        ASSERT_EQ(c_.NotasFiscais().Count(), 1);
        const lib::TNFSe& n = c_.NotasFiscais().Items(0).NFSe();
        EXPECT_EQ(n.IdentificacaoRps.Numero, QString::number(rps));
        // The environment is production, so the series "900" passed by the helper is ignored.
        EXPECT_EQ(n.IdentificacaoRps.Serie, "1");
        // Five pairs from year to minute plus three digits of milliseconds.
        EXPECT_EQ(n.NumeroLote.size(), 13);
        EXPECT_EQ(n.RegRec, c.mei ? lib::TRegRec::regMEI : lib::TRegRec::regSimplesNacional);
        EXPECT_EQ(n.FrmRec, lib::TFrmRec::frmSimplesNacional);
        EXPECT_EQ(n.DataEmissaoRps, n.DataEmissao);
        EXPECT_NE(n.Competencia, 0);
        EXPECT_EQ(n.OptanteSN, !c.simples ? lib::TOptanteSN::osnNaoOptante
                               : c.mei    ? lib::TOptanteSN::osnOptanteMEI
                                          : lib::TOptanteSN::osnOptanteMEEPP);
        // The taker is in Curitiba, the provider in São Paulo.
        EXPECT_EQ(n.NaturezaOperacao,
                  c.simples ? lib::TnfseNaturezaOperacao::no59 : lib::TnfseNaturezaOperacao::no52);
        EXPECT_EQ(n.Producao, lib::TnfseSimNao::snSim);
        // The provider's mask is still there in the document, while the taker's document two lines
        // down has already lost its own.
        EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CpfCnpj, "11.222.333/0001-81");
        EXPECT_EQ(n.Prestador.cUF, 35);
        EXPECT_EQ(n.Tomador.IdentificacaoTomador.CpfCnpj, "12345678000195");
        EXPECT_EQ(n.Tomador.AtualizaTomador, lib::TnfseSimNao::snNao);
        EXPECT_EQ(n.Tomador.Endereco.CodigoMunicipio, "4106902");
        EXPECT_EQ(n.Tomador.Endereco.xPais, "BRASIL");
        EXPECT_EQ(n.Tomador.Contato.Email, "compras@tomador.com.br");
        EXPECT_EQ(n.Servico.CodigoMunicipio, "4106902");
        EXPECT_EQ(n.Servico.MunicipioIncidencia, 4106902);
        // The line of 600,00 comes first although it was inserted last, which confirms the
        // ordering by line number.
        EXPECT_EQ(n.Servico.Discriminacao,
                  "CONSULTORIA EM SISTEMAS:     600,00\r\nTREINAMENTO:     400,00");
        EXPECT_EQ(n.Servico.ItemServico[0].CodServ, "901");
        EXPECT_EQ(n.Servico.infoCompl.xInfComp, "Pedido 77");
        EXPECT_EQ(n.IBSCBS.cIndOp, "100301");
        EXPECT_EQ(n.IBSCBS.indDest, lib::TindDest::idTomadorAdquirenteDestinatarioIguais);
        EXPECT_EQ(n.IBSCBS.valores.trib.gIBSCBS.cClassTrib, "000001");
        EXPECT_EQ(n.Servico.Valores.tribMun.tpRetISSQN, c.issRetido
                                                            ? lib::TtpRetISSQN::trRetidoPeloTomador
                                                            : lib::TtpRetISSQN::trNaoRetido);
        const lib::TtotTrib& tot = n.Servico.Valores.totTrib;
        // The same provider rate of 6 lands in a different field for each regime: the municipal
        // share for an ordinary provider, the Simples percentage for a Simples one, and nowhere
        // for the MEI, which expects zero.
        if (!c.simples) {
            EXPECT_EQ(tot.indTotTrib, lib::TindTotTrib::indNao);
            EXPECT_EQ(tot.pTotTribMun, M("6"));
        } else {
            EXPECT_EQ(tot.indTotTrib, c.mei ? lib::TindTotTrib::indNao : lib::TindTotTrib::indSim);
            EXPECT_EQ(tot.pTotTribSN, c.mei ? Currency() : M("6"));
        }
        // Preparing must not send anything: up to here the fake service has seen no request.
        EXPECT_TRUE(srv_->Pedidos().empty());

        // The library writes, signs and sends it; the fake received a valid signed DPS.
        QString dps;
        ASSERT_NO_FATAL_FAILURE(EnviarAutorizada(rps, dps));
        QString erro;
        // Verifies the signature over the infDPS element of the very text the service received,
        // not of a copy written again.
        EXPECT_TRUE(c_.SSL().VerificarAssinatura(dps, erro, QStringLiteral("infDPS")))
            << erro.toStdString();
        // The CNPJ went into the document with its mask; the DPS has digits alone.
        EXPECT_TRUE(dps.contains(QStringLiteral("<CNPJ>12345678000195</CNPJ>")))
            << dps.toStdString();
        // The fake keeps its requests between cases, so without this the check for no requests
        // would fail in the next round.
        srv_->LimparPedidos();
    }
}

// Indicator "1" with a recipient other than the taker: the recipient's data has to reach its own
// group with the document stripped of its mask, and the DPS still has to satisfy the schema.
TEST_F(PreparacaoNFSe, ASeparateRecipientGoesIntoItsGroup) {
    const int rps = RPS(DestinatarioSeparado());
    ASSERT_EQ(Preparar(rps), "");
    const lib::TNFSe& n = c_.NotasFiscais().Items(0).NFSe();
    EXPECT_EQ(n.IBSCBS.indDest, lib::TindDest::idTomadorAdquirenteIguais);
    EXPECT_EQ(n.IBSCBS.dest.CNPJCPF, "11444777000161");
    EXPECT_EQ(n.IBSCBS.dest.xNome, "DESTINATARIO SA");
    QString dps;
    ASSERT_NO_FATAL_FAILURE(EnviarAutorizada(rps, dps));
}

// Phones kept with their masks, the company's and the one typed for the recipient in the RPS,
// reach the DPS sent as digits only, and the service takes it.
TEST_F(PreparacaoNFSe, MaskedPhonesAreSentAsDigits) {
    // Works on a copy of the recipient's columns and adds just the phone, whose column the other
    // tests leave unset.
    QMap<QString, QVariant> colunas = DestinatarioSeparado();
    colunas.insert("DEST_TELEFONE", "(21) 2222-1111");
    const int rps = RPS(colunas);
    TDadosPrestadorNFSe prestador = Prestador();
    prestador.Telefone = QStringLiteral("(11) 3333-4444");
    ASSERT_EQ(Preparar(rps, prestador), "");
    QString dps;
    ASSERT_NO_FATAL_FAILURE(EnviarAutorizada(rps, dps));
    // Exactly two: the provider's and the recipient's. The taker has none, since the preparer
    // clears that field.
    EXPECT_EQ(dps.count(QStringLiteral("<fone>")), 2) << dps.toStdString();
    EXPECT_TRUE(dps.contains(QStringLiteral("<fone>1133334444</fone>"))) << dps.toStdString();
    EXPECT_TRUE(dps.contains(QStringLiteral("<fone>2122221111</fone>"))) << dps.toStdString();
}

// Under the note, a "1705" service whose recipient is the taker himself (his document masked)
// or his company takes the recipient's city as the city of incidence; another recipient does
// not.
TEST_F(PreparacaoNFSe, A1705ServiceTakesTheRecipientsCityForTheSameHolder) {
    // The first document is the taker's own, so São Paulo, the recipient's city, is expected; the
    // second belongs to another holder, so the taker's Curitiba stays.
    const struct {
        const char* documento;
        int incidencia;
    } casos[] = {
        {"12.345.678/0001-95", 3550308},
        {"11.444.777/0001-61", 4106902},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.documento);
        QMap<QString, QVariant> colunas = DestinatarioSeparado(c.documento);
        // Replaces the default service code in the columns, so the code starts with "1705" as the
        // rule requires.
        colunas.insert("NFSE_COD_TRIB_NACIONAL", "170501");
        const int rps = RPS(colunas);
        // Both conditions of the note are met here: the version set by ComNota() and its address
        // passed in. ComNota() runs again in each round because the version is put back below.
        ASSERT_EQ(Preparar(rps, Prestador(), ComNota()), "");
        EXPECT_EQ(c_.NotasFiscais().Items(0).NFSe().Servico.MunicipioIncidencia, c.incidencia);
        // Without the note the taker's city stays.
        p_->ConfigWebServices().Producao().VersaoNT = QStringLiteral("0");
        // The same RPS is prepared a second time. That works because the preparer clears the
        // component's list first and changes nothing in the database.
        ASSERT_EQ(Preparar(rps), "");
        EXPECT_EQ(c_.NotasFiscais().Items(0).NFSe().Servico.MunicipioIncidencia, 4106902);
    }
}

// Each case starts from an RPS that would pass and plants one defect, so the expected message also
// shows that the earlier checks let it through. The table follows the order of the steps. The last
// part needs rows or columns of its own: an adjustment document, then a complete export, refused
// first and accepted after its classification is corrected.
TEST_F(PreparacaoNFSe, EveryRefusalInTheOrderOfTheSteps) {
    // Returns a changed copy of the standard provider, so one case cannot affect the next.
    const auto prestador = [](std::function<void(TDadosPrestadorNFSe&)> f) {
        TDadosPrestadorNFSe p = Prestador();
        f(p);
        return p;
    };
    // Called for its address alone; the version it sets is undone on the next line, so cases that
    // do not ask for the note run without it.
    const QString exportacaoOk = ComNota();
    p_->ConfigWebServices().Producao().VersaoNT = QStringLiteral("0");
    // These columns serve two cases. Without the note the export is refused at once; with it the
    // check goes one step further and stops at country 1058, which stands for Brazil.
    const QMap<QString, QVariant> exportacao = {
        {"NFSE_COMEX_EXPORTACAO", "S"}, {"NFSE_COMEX_MOEDA", "220"}, {"NFSE_TOM_EXT_PAIS", "1058"}};
    // The flag nota asks for the technical note during the case; esperado may hold %1 where the
    // message shows the number of the RPS.
    struct Caso {
        const char* nome;
        QMap<QString, QVariant> colunas;
        TDadosPrestadorNFSe prestador;
        bool nota;
        std::string esperado;
    };
    // The near misses are intended. The document " ./- " is nothing but punctuation and must read
    // as missing, not invalid, while 12.345.678/0001-96 differs from the valid default just in its
    // last check digit. The provider's CNPJ ending in 82 does the same for the provider.
    const std::vector<Caso> casos = {
        {"provider_cnpj",
         {},
         prestador([](auto& p) { p.CNPJ = "11.222.333/0001-82"; }),
         false,
         "recusa:   O CNPJ do prestador esta ausente ou invalido.\r\n  Corrija em Cadastros > "
         "Empresa."},
        {"provider_name",
         {},
         prestador([](auto& p) { p.RazaoSocial = "  "; }),
         false,
         "recusa:   A razao social do prestador esta vazia.\r\n  Corrija em Cadastros > "
         "Empresa."},
        {"provider_city",
         {},
         prestador([](auto& p) { p.CodigoMunicipio = 0; }),
         false,
         "recusa:   O municipio IBGE do prestador nao foi localizado.\r\n  Confira cidade e UF "
         "em Cadastros > Empresa."},
        {"provider_state",
         {},
         prestador([](auto& p) { p.CodigoUF = 0; }),
         false,
         "recusa:   A UF IBGE do prestador nao foi localizada.\r\n  Confira o estado em "
         "Cadastros > Empresa."},
        {"export_without_the_note", exportacao, Prestador(), false,
         "recusa: A exportacao de servicos exige a DPS nacional v1.02 configurada no Fx."},
        {"export_to_brazil", exportacao, Prestador(), true,
         "recusa: Informe o pais estrangeiro do tomador e a moeda em comercio exterior."},
        {"taker_without_document",
         {{"NFSE_TOMADOR_CNPJCPF", " ./- "}},
         Prestador(),
         false,
         "recusa: Informe o CPF/CNPJ do tomador do RPS %1 antes de enviar."},
        {"taker_invalid",
         {{"NFSE_TOMADOR_CNPJCPF", "12.345.678/0001-96"}},
         Prestador(),
         false,
         "recusa:   O CPF/CNPJ do tomador do RPS %1 esta invalido.\r\n  Corrija o cadastro do "
         "cliente."},
        {"taker_name",
         {{"NFSE_TOMADOR_NOME", " "}},
         Prestador(),
         false,
         "recusa:   O nome/razao social do tomador do RPS %1 esta vazio.\r\n  Corrija o "
         "cadastro do cliente."},
        {"taker_city",
         {{"NFSE_TOMADOR_COD_MUNICIPIO", QVariant()}},
         Prestador(),
         false,
         "recusa:   O municipio IBGE do tomador nao foi localizado no RPS %1.\r\n  Corrija "
         "cidade e UF no cadastro do cliente."},
        {"taker_address",
         {{"NFSE_TOMADOR_CEP", ""}},
         Prestador(),
         false,
         "recusa:   O endereco do tomador no RPS %1 esta incompleto.\r\n  Preencha logradouro, "
         "numero, bairro, cidade, UF e CEP no cadastro\r\n  do cliente."},
        {"no_emission_date",
         {{"DTHR_EMISSAO", QVariant()}},
         Prestador(),
         false,
         "recusa:   Data de emissao ausente.\r\n  Abra o RPS, informe Emissao na aba Dados da "
         "Nota Fiscal, clique em\r\n  Confirmar e tente emitir novamente."},
        {"no_competence",
         {{"DTHR_COMPETENCIA", QVariant()}},
         Prestador(),
         false,
         "recusa: Informe a competencia no RPS antes de emitir."},
        {"blocked_without_ibscbs",
         {{"NFSE_CST_IBSCBS", QVariant()}},
         Prestador(),
         false,
         "recusa:   Emissao bloqueada: o RPS %1 nao tem os dados RTC calculados no "
         "cabecalho.\r\n  Abra e salve o RPS antes de emitir."},
        {"recipient_indicator",
         {{"NFSE_IND_DEST", "2"}},
         Prestador(),
         false,
         "recusa: O indicador de destinatario da nota e invalido."},
        {"unknown_operation_indicator",
         {{"NFSE_CINDOP", "999999"}},
         Prestador(),
         true,
         "recusa: O indicador de operacao \"999999\" nao consta no Anexo VII v1.03.00 para "
         "NFS-e. Revise a regra RTC e recalcule o RPS."},
        {"mei_with_federal_withholdings",
         {},
         prestador([](auto& p) {
             // Both flags are set, as for a real MEI. The defect is in the RPS itself: its default
             // IR of 15.00 and CSLL of 10.00 pass the validation of the totals and are refused
             // just at the federal step.
             p.OptanteSimplesNacional = true;
             p.MEI = true;
         }),
         false,
         "recusa: O leiaute NFS-e do MEI nao gera tributacao federal; confira os valores antes "
         "de emitir."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int rps = RPS(c.colunas);
        QString esperadoQ = QString::fromStdString(c.esperado);
        // The key is known only after the insert, so the marker is filled in here. The test for it
        // avoids calling arg on a message without a marker, on which Qt prints a warning.
        if (esperadoQ.contains(QLatin1String("%1")))
            esperadoQ = esperadoQ.arg(rps);
        const std::string esperado = esperadoQ.toStdString();
        // The version is switched on for this case alone and put back after the comparison;
        // otherwise later cases would keep it.
        if (c.nota)
            ComNota();
        EXPECT_EQ(Preparar(rps, c.prestador, c.nota ? exportacaoOk : QString()), esperado);
        if (c.nota)
            p_->ConfigWebServices().Producao().VersaoNT = QStringLiteral("0");
    }
    // A health-service deduction document.
    int rps = RPS();
    // Only the key and the code are given: code 105 is refused before any other field of the
    // document matters.
    banco_.Exec(QStringLiteral("insert into TB_RPS_DOC_AJUSTE (ID_RPS, ID_DOCUMENTO, "
                               "CODIGO_AJUSTE) values (:R, 1, '105')"),
                {rps});
    EXPECT_EQ(Preparar(rps),
              "recusa: A emissao com glosa de servicos de saude exige apuracao "
              "especifica de ISSQN.");
    // A non-export classification for an export.
    rps = RPS({{"NFSE_COMEX_EXPORTACAO", "S"},
               {"NFSE_COMEX_MOEDA", "220"},
               {"NFSE_COMEX_MODO", "1"},
               {"NFSE_COMEX_VINCULO", "0"},
               {"NFSE_COMEX_FOMENTO_P", "01"},
               {"NFSE_COMEX_FOMENTO_T", "01"},
               {"NFSE_COMEX_MOV_TEMP", "1"},
               {"NFSE_TOM_EXT_PAIS", "2496"},
               {"NFSE_TOM_EXT_NIF", "NIF-1"},
               {"NFSE_TOM_EXT_NOME", "FOREIGN INC"},
               {"NFSE_TOM_EXT_POSTAL", "10001"},
               {"NFSE_TOM_EXT_CIDADE", "NEW YORK"},
               {"NFSE_TOM_EXT_REGIAO", "NY"},
               {"NFSE_TOM_EXT_LOGRADOURO", "FIFTH AVENUE"},
               {"NFSE_TOM_EXT_NUMERO", "1"},
               {"NFSE_TOM_EXT_BAIRRO", "MANHATTAN"}});
    // Left on until the end of the test: the accepted export and the XML written from it need
    // version 1.02.
    ComNota();
    // The foreign taker is complete by now, so the refusal comes from the default classification
    // 000001, which is not one for exports.
    EXPECT_EQ(Preparar(rps, Prestador(), exportacaoOk),
              "recusa: Selecione uma classificacao RTC de exportacao e grave novamente o RPS.");
    // With the export classification it goes: a foreign taker, the export taxation.
    banco_.Exec(QStringLiteral("update TB_RPS set NFSE_CST_IBSCBS = '410', NFSE_CCLASSTRIB = "
                               "'410004' where ID_RPS = :R"),
                {rps});
    // The same RPS passes once its CST is 410 and its classification 410004, so the classification
    // was all that stood in the way.
    ASSERT_EQ(Preparar(rps, Prestador(), exportacaoOk), "");
    const lib::TNFSe& n = c_.NotasFiscais().Items(0).NFSe();
    EXPECT_EQ(n.Tomador.TomadorExterior, lib::TnfseSimNao::snSim);
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.Nif, "NIF-1");
    EXPECT_EQ(n.Servico.CodigoPais, 2496);
    // The service has a foreign country and no Brazilian municipality, while the incidence below
    // is the provider's own city, São Paulo.
    EXPECT_EQ(n.Servico.CodigoMunicipio, QString());
    EXPECT_EQ(n.Servico.MunicipioIncidencia, 3550308);
    // The RPS still stores 100301 as its indicator; the preparer leaves it out for an export.
    EXPECT_EQ(n.IBSCBS.cIndOp, QString());
    EXPECT_EQ(n.Servico.Valores.tribMun.tribISSQN, lib::TtribISSQN::tiExportacao);
    EXPECT_EQ(n.Servico.comExt.tpMoeda, 220);
    // Covers the whole test: neither the refusals nor the accepted export sent anything to the
    // service.
    EXPECT_TRUE(srv_->Pedidos().empty());
    // The foreign taker as the writer puts it into the DPS of version 1.02.
    const QString dps = c_.NotasFiscais().Items(0).GerarXML();
    const int i = dps.indexOf(QStringLiteral("<toma>"));
    const int f = dps.indexOf(QStringLiteral("</toma>"));
    // Both tags must be present and in order before the slice is taken, as indexOf gives -1 for a
    // missing one.
    ASSERT_TRUE(i >= 0 && f > i) << dps.toStdString();
    QFile golden(bo_caminhos::NFSE_NACIONAL_TESTDATA() +
                 QStringLiteral("/dps_v102_tomador_exterior.xml"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // The golden file is indented and the writer's XML is not, so the white space between tags is
    // removed before comparing; text inside the elements is left alone.
    static const QRegularExpression entre(QStringLiteral(">\\s+<"));
    // The 7 is the length of the closing tag, so the slice runs from the start of the opening tag
    // through the end of the closing one.
    EXPECT_EQ(dps.mid(i, f - i + 7).toStdString(), QString::fromUtf8(golden.readAll())
                                                       .trimmed()
                                                       .replace(entre, QStringLiteral("><"))
                                                       .toStdString());
}

}  // namespace
}  // namespace nfse
