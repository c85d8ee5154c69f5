// The reversal of payable settlements on a real database, after settlements written by the
// settlement writer: the origin of the money (cash book, bank, unknown), the title back to open
// with its stamps, one credit in the right book, and the refusals that leave nothing.
#include "finance/payables/store/estorno_titulo_pagar_firedac.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "finance/settlement/store/baixa_titulos_firedac.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace finance {
namespace {

using platform::base::Currency;

Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

TEST(EstornoPagarRegrasTest, OriginDecisionAndDocuments) {
    using O = TOrigemBaixa;
    EXPECT_EQ(ClassificarOrigemBaixa(false, 1, 0), O::obCaixa);
    EXPECT_EQ(ClassificarOrigemBaixa(false, 0, 1), O::obBanco);
    EXPECT_EQ(ClassificarOrigemBaixa(true, 0, 1), O::obDesconhecida);
    EXPECT_EQ(ClassificarOrigemBaixa(false, 1, 1), O::obDesconhecida);
    EXPECT_EQ(ClassificarOrigemBaixa(false, 0, 2), O::obDesconhecida);
    EXPECT_EQ(ClassificarOrigemBaixa(false, 0, 0), O::obDesconhecida);
    struct Caso {
        const char* documento;
        std::int64_t titulo;
        bool cita;
        bool cortado;
    };
    for (const Caso& c :
         {Caso{"12,15,31", 15, true, false}, Caso{"12,15,31", 1, false, false},
          Caso{"125", 12, false, false}, Caso{"1000001,1000002,100", 100, false, true},
          Caso{"1000001,1000002,100", 1000002, true, true}}) {
        SCOPED_TRACE(c.documento);
        bool cortado = false;
        EXPECT_EQ(DocumentoCitaTitulo(QString::fromLatin1(c.documento), c.titulo, cortado), c.cita);
        EXPECT_EQ(cortado, c.cortado);
    }
    EXPECT_EQ(HistoricoEstornoPagar(42, "  PAGO ERRADO "),
              QString::fromUtf8("Estorno Lanç.Pagar:00000042, PAGO ERRADO"));
    TEstornoTituloPagar vazio;
    EXPECT_EQ(ValidarEstornoTituloPagar(vazio),
              QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Natureza do lançamento\r\n"
                                "• Histórico do estorno"));
}

class EstornoTest : public ::testing::Test {
protected:
    EstornoTest()
        : banco(testsupport::BancoTeste::Modo::Embarcado, QStringLiteral("EstornoTeste")) {
        banco.Banco(237, "BRADESCO");
        banco.Conta(5, 237);
    }
    void Pagar(qint64 codigo, const char* valor) {
        banco.Exec(
            "insert into TBCONTAP (PAG_IDPAGAR, PAG_IDFORNECEDOR, PAG_IDNATLANCAMENTO, "
            "PAG_SITUACAO, PAG_NUMDOCUMENTO, PAG_DTEMISSAO, PAG_DTVENCIMENTO, PAG_VALOR, "
            "PAG_TPJURO, PAG_TPTAXAJURO, PAG_VLRJURO, PAG_TPDESCONTO, PAG_VLRDESCONTO) values "
            "(?, 1, 1, 'A', 'NF', '2027-01-01', '2027-01-10', ?, 'P', 'D', 1, 'P', 0)",
            {codigo, QVariant::fromValue(M(valor))});
    }
    void Baixar(QVector<std::int64_t> titulos, const char* pago, int conta) {
        TBaixaTitulos b;
        b.Pagar = true;
        b.Titulos = std::move(titulos);
        b.Natureza = 1;
        b.ContaBanco = conta;
        b.Usuario = 7;
        b.NomeUsuario = "FULANO";
        b.Historico = "PAGAMENTO";
        b.DataPagamento = QDateTime(QDate::currentDate(), QTime(0, 0));
        b.Valor = M(pago);
        // The total due as the list sums it: the principal of the titles.
        Currency total;
        for (std::int64_t t : b.Titulos)
            total =
                total +
                banco.Scalar("select PAG_VALOR from TBCONTAP where PAG_IDPAGAR = ?", {qlonglong(t)})
                    .value<Currency>();
        b.ValorTotal = total;
        b.Diferenca = b.Valor - b.ValorTotal;
        TRepositorioBaixaTitulosFireDAC(banco.Definicao()).Liquidar(b);
    }
    // The reversal of a title as the list shows it now.
    TEstornoTituloPagar Pedido(qint64 titulo) {
        platform::db::Connection c(banco.Params());
        platform::db::Query q(c);
        q.SetSQL(
            "select PAG_VALOR + PAG_VLRJURO - PAG_VLRDESCONTO, PAG_DTQUITACAO from TBCONTAP "
            "where PAG_IDPAGAR = :T");
        q.ParamByName("T").SetAsInteger(titulo);
        q.Open();
        TEstornoTituloPagar e;
        e.Titulo = titulo;
        e.Natureza = 1;
        e.UsuarioCodigo = 7;
        e.Valor = q.Fields(0).Value().value<Currency>();
        e.Quitacao = q.Fields(1).Value().toDateTime();
        e.Historico = "PAGO ERRADO";
        e.Usuario = "BELTRANO";
        return e;
    }
    QString Falha(const TEstornoTituloPagar& e) {
        try {
            TEstornoTituloPagarFireDAC(banco.Definicao()).Estornar(e);
        } catch (const platform::db::DbError& erro) {
            return erro.Mensagem();
        }
        return {};
    }
    int Contar(const char* sql) { return banco.Scalar(QString::fromLatin1(sql)).toInt(); }
    teste::BancoFinanceiro banco;
};

TEST_F(EstornoTest, CashSettlementGoesBackToTheCashBook) {
    Pagar(10, "80");
    Baixar({10}, "85", 0);
    TEstornoTituloPagarFireDAC(banco.Definicao()).Estornar(Pedido(10));
    EXPECT_EQ(banco
                  .Scalar("select PAG_SITUACAO || '|' || PAG_USUARIO_ESTORNO || '|' || "
                          "iif(cast(PAG_DTESTORNO as date) = current_date, 'hoje', 'outro') from "
                          "TBCONTAP")
                  .toString()
                  .trimmed(),
              "A|BELTRANO|hoje");
    EXPECT_EQ(banco
                  .Scalar("select CXA_TIPO || CXA_ORIGEM_MODULO || '|' || CXA_ORIGEM_MODULO_ID || "
                          "'|' || CXA_HISTORICO from TBCAIXA where CXA_TIPO = 'C'")
                  .toString(),
              QString::fromUtf8("CCONTAP|10|Estorno Lanç.Pagar:00000010, PAGO ERRADO"));
    EXPECT_EQ(banco.Scalar("select CXA_VALOR from TBCAIXA where CXA_TIPO = 'C'").value<Currency>(),
              M("85"))
        << "the amount paid comes back";
    EXPECT_EQ(Contar("select count(*) from TB_BANCO_MOVIMENTO"), 0);
}

TEST_F(EstornoTest, BankSettlementsByTheirDocuments) {
    // Three titles in one bank settlement: the document keeps "1000001,1000002,100".
    for (qint64 c : {1000001, 1000002, 1000003})
        Pagar(c, "10");
    Baixar({1000001, 1000002, 1000003}, "30", 5);
    TEstornoTituloPagarFireDAC(banco.Definicao()).Estornar(Pedido(1000002));
    EXPECT_EQ(banco
                  .Scalar("select ID_OPERACAO || TP_OPERACAO || '|' || trim(DOCUMENTO) || '|' || "
                          "ID_CONTA from TB_BANCO_MOVIMENTO where TP_OPERACAO = 'C'")
                  .toString(),
              "CRDC|1000002|5");
    EXPECT_EQ(Contar("select count(*) from TBCAIXA"), 0);
    // Cut off the kept part, and no movement names it: refused, nothing changes.
    EXPECT_EQ(Falha(Pedido(1000003)), kMsgOrigemBaixaIncerta);
    EXPECT_EQ(
        banco.Scalar("select PAG_SITUACAO from TBCONTAP where PAG_IDPAGAR = 1000003").toString(),
        "L");
    // Settled again the same day after its reversal: ambiguous.
    Baixar({1000002}, "10", 5);
    EXPECT_EQ(Falha(Pedido(1000002)), kMsgOrigemBaixaIncerta);
    EXPECT_EQ(Contar("select count(*) from TB_BANCO_MOVIMENTO where TP_OPERACAO = 'C'"), 1);
}

TEST_F(EstornoTest, RefusalsLeaveEverythingAsItWas) {
    Pagar(20, "50");
    Pagar(21, "50");
    Baixar({20, 21}, "100", 5);
    // Two debits of the day name title 20: which one paid it is unknown.
    banco.Exec(
        "insert into TB_BANCO_MOVIMENTO (ID_BANCO_MOVIMENTO, ID_CONTA, DT_LANCAMENTO, "
        "ID_OPERACAO, TP_OPERACAO, DOCUMENTO, VALOR, SITUACAO) values (99, 5, current_date, "
        "'DEB', 'D', '20', 50, 'C')");
    EXPECT_EQ(Falha(Pedido(20)), kMsgOrigemBaixaIncerta);
    // The settled total changed since the list was read.
    TEstornoTituloPagar velho = Pedido(21);
    velho.Valor = velho.Valor + M("1");
    EXPECT_EQ(Falha(velho), kMsgTituloAlteradoEstorno);
    EXPECT_EQ(Contar("select count(*) from TBCONTAP where PAG_SITUACAO = 'L'"), 2);
    EXPECT_EQ(Contar("select count(*) from TB_BANCO_MOVIMENTO where TP_OPERACAO = 'C'"), 0);
    // Checks before the writer.
    TEstornoTituloPagar semUsuario = Pedido(21);
    semUsuario.Usuario = " ";
    TEstornoTituloPagarFireDAC escritor(banco.Definicao());
    EXPECT_THROW(SolicitarEstornoTituloPagar(escritor, semUsuario), framework::EArgumentException);
    TEstornoTituloPagar inexistente = Pedido(21);
    inexistente.Titulo = 777;
    EXPECT_EQ(Falha(inexistente), QString::fromUtf8("O título não foi encontrado."));
}

class EstornoComRelay : public TEstornoTituloPagarFireDAC {
public:
    EstornoComRelay(const QString& definicao, testsupport::RelayTcp& relay)
        : TEstornoTituloPagarFireDAC(definicao), relay_(relay) {}

protected:
    void Confirmar(platform::db::WriteTransaction& t) override {
        relay_.Armar();
        TEstornoTituloPagarFireDAC::Confirmar(t);
    }

private:
    testsupport::RelayTcp& relay_;
};

TEST(EstornoPagarServidorTest, ALostCommitIsIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoFinanceiro banco(testsupport::BancoTeste::Modo::Servidor, "EstornoServidor");
    banco.Exec(
        "insert into TBCONTAP (PAG_IDPAGAR, PAG_SITUACAO, PAG_VALOR, PAG_VLRJURO, PAG_VLRDESCONTO, "
        "PAG_IDBANCOPAGTO, PAG_DTQUITACAO) values (1, 'L', 10, 0, 0, 0, '2027-01-05 10:00:00')");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao("EstornoRelay", via);
    TEstornoTituloPagar e;
    e.Titulo = 1;
    e.Natureza = 1;
    e.Valor = M("10");
    e.Quitacao = QDateTime(QDate(2027, 1, 5), QTime(10, 0));
    e.Historico = "X";
    e.Usuario = "FULANO";
    EstornoComRelay escritor("EstornoRelay", relay);
    try {
        escritor.Estornar(e);
        ADD_FAILURE() << "no failure";
    } catch (const EEstornoIndeterminado& erro) {
        EXPECT_TRUE(erro.Mensagem().startsWith(kMsgEstornoIndeterminado));
    }
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace finance
