/*
 * Runs the contract repository and the contract report against a session database. The fixture
 * keeps one database for the whole suite and clears orders, contracts and the company before each
 * test, while customers accumulate. Repository tests go through Sessao, which reads a record from
 * the loaded list and saves it through the flow with PrepararContrato as its rule. Report tests
 * insert rows directly by SQL, then compare each result line as a short text.
 */
#include "registrations/contracts/store/relatorio_contratos.h"
#include "registrations/contracts/store/repositorio_contrato.h"

#include "framework/cadastro/core/fluxo_gravacao_cadastro.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/banco_sessao_teste.h"
#include "platform/db/connection.h"

#include <gtest/gtest.h>

namespace registrations {
namespace {

using A = framework::TAcaoCadastroSimples;
using R = framework::TConfirmacaoCadastro;
using platform::base::Currency;
using platform::db::Connection;

// Fetches the rows through a repository the way a list window does.
struct Sessao {
    Sessao()
        : conexao(std::make_unique<Connection>(framework::kDefinicaoConexao)),
          repo(std::make_shared<TRepositorioContratoRegistro>(*conexao)) {}
    // Reloads the list on each call, so changes made by direct SQL are seen, then positions it on
    // the code and reads the record of that row. The check is an EXPECT because a GoogleTest
    // ASSERT cannot be used in a function that returns a value.
    TRegistroContrato DaLista(const QString& codigo) {
        repo->Carregar(lista);
        EXPECT_TRUE(lista.Locate({"CODIGO"}, {codigo}));
        return repo->LerParaAlteracao(framework::TLinhaCadastro::DaLista(lista));
    }
    // Runs one complete save: a new flow is started with the action and the original record, then
    // given the edited data. The data comes in by value, so the caller's record stays unchanged;
    // what the flow made of it, such as the code of a new contract, is left in ultimo.
    R Salvar(A acao, const TRegistroContrato& original, TRegistroContrato dados, QString& msg) {
        framework::TFluxoComRegrasCadastro<TRegistroContrato> fluxo(
            repo, framework::TPermissoesCadastroSimples::Todas(), PrepararContrato,
            ContratoIdentificado);
        EXPECT_TRUE(fluxo.Iniciar(acao, original));
        const R r = fluxo.Salvar(dados, msg);
        ultimo = dados;
        return r;
    }
    // Declared before the repository, which is built on this connection: members are constructed
    // in this order and destroyed in reverse, so the connection outlives the repository's pointer
    // here.
    std::unique_ptr<Connection> conexao;
    std::shared_ptr<TRepositorioContratoRegistro> repo;
    platform::db::MemoryTable lista;
    TRegistroContrato ultimo;
};

class ContratosTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { banco = std::make_unique<framework::teste::BancoSessao>(); }
    static void TearDownTestSuite() { banco.reset(); }
    // Emptying TB_CONTRATO makes the first contract saved in a test receive code 1. Company 1 is
    // inserted again because the report refuses to run without it.
    void SetUp() override {
        Exec("delete from TB_OSGERAL");
        Exec("delete from TB_CONTRATO");
        Exec("delete from TBEMPRESA");
        Exec(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO) "
            "values (1, 'OFICINA', 'RUA A', '1')");
    }
    static QVariant Scalar(const QString& sql, const QVariantList& v = {}) {
        return banco->Scalar(sql, v);
    }
    static void Exec(const QString& sql, const QVariantList& v = {}) { banco->Exec(sql, v); }
    // Takes a fresh id from the generator, as customers of earlier tests are still in the table.
    int Cliente(const QString& nome) {
        const int c = Scalar("select gen_id(GEN_TBCLIENTE_ID, 1) from RDB$DATABASE").toInt();
        Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_TPPESSOA, CLI_SITUACAO) "
            "values (:C, :N, 'F', 'L')",
            {c, nome});
        return c;
    }
    // Registration is set to 09:00 on the start day and the start to midnight, so the two columns
    // can be told apart by period filters. The end is a QVariant so that an empty one can stand
    // for an open-ended contract.
    void Contrato(int id, int cliente, const QDate& inicio, const QVariant& fim, const char* ativo,
                  int valor) {
        Exec(
            "insert into TB_CONTRATO (ID_CONTRATO, ID_CLIENTE, DT_CADASTRO, DT_INICIO, DT_FINAL, "
            "ATIVO, VALOR_CONTRATO) values (:I, :C, :D, :INI, :F, :A, :V)",
            {id, cliente, QDateTime(inicio, QTime(9, 0)), QDateTime(inicio, QTime(0, 0)), fim,
             QString::fromLatin1(ativo), QVariant::fromValue(Currency::FromInt(valor))});
    }
    void Ordem(int id, int cliente, const QDateTime& entrada, QList<int> itens,
               QList<int> servicos) {
        Exec(
            "insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE, SITUACAO, DT_ENTRADA) values (:I, "
            ":C, 'A', :E)",
            {id, cliente, entrada});
        // Items and services share one running product number: with two items and three services,
        // the items get 1 and 2 and the services 3, 4 and 5.
        int p = 0;
        for (int v : itens)
            Exec(
                "insert into TB_OSGERAL_ITEM (ID_OSGERAL, ID_PRODUTO, VL_TOTAL) values (:I, :P, "
                ":V)",
                {id, ++p, QVariant::fromValue(Currency::FromInt(v))});
        for (int v : servicos)
            Exec(
                "insert into TB_OSGERAL_SERVICO (ID_OSGERAL, ID_PRODUTO, VL_TOTAL) values (:I, "
                ":P, :V)",
                {id, ++p, QVariant::fromValue(Currency::FromInt(v))});
    }
    // Static because it is created once for the suite and used by the static helpers; it is
    // released in TearDownTestSuite.
    static inline std::unique_ptr<framework::teste::BancoSessao> banco;
};

TEST_F(ContratosTest, TheRepositoryWritesTheDatesAndNeverRewritesTheRegistrationDate) {
    const int cliente = Cliente("ANA CONTRATANTE");
    Sessao s;
    QString msg;
    TRegistroContrato novo = NovoContrato(QDate(2026, 3, 5));
    novo.Contrato.Cliente = cliente;
    novo.Valor = Currency::FromRaw(12345678);
    novo.Observacao = "MANUTENCAO MENSAL";
    ASSERT_EQ(s.Salvar(A::csIncluir, NovoContrato(QDate(2026, 3, 5)), novo, msg), R::ccConfirmada)
        << msg.toStdString();
    const QString codigo = s.ultimo.Codigo;
    EXPECT_EQ(codigo, "1");
    EXPECT_TRUE(Scalar("select DT_FINAL from TB_CONTRATO").isNull()) << "no end is NULL";

    TRegistroContrato lido = s.DaLista(codigo);
    EXPECT_EQ(s.lista.Value("CLIENTE_NOME").toString().trimmed(), "ANA CONTRATANTE");
    // The list is compared with ultimo and not with novo, since novo never received the code.
    EXPECT_TRUE(ContratosIguais(lido, s.ultimo)) << "read back as written";
    EXPECT_EQ(lido.Contrato.Cadastro, QDateTime(QDate(2026, 3, 5), QTime(0, 0)));

    // An end before the start is refused; then a valid end is written.
    TRegistroContrato editado = lido;
    // The start is 5 March, so an end on 4 March breaks the rule and the flow answers ccRejeitada.
    editado.Contrato.Fim = QDateTime(QDate(2026, 3, 4), QTime(0, 0));
    EXPECT_EQ(s.Salvar(A::csEditar, lido, editado, msg), R::ccRejeitada);
    EXPECT_EQ(msg, kFimAntesDoInicio);
    // The refused save left the stored row as it was, so lido still serves as the original for a
    // second try.
    editado.Contrato.Fim = QDateTime(QDate(2026, 12, 31), QTime(0, 0));
    ASSERT_EQ(s.Salvar(A::csEditar, lido, editado, msg), R::ccConfirmada) << msg.toStdString();

    // The update never writes the registration date, even when the database holds another.
    Exec("update TB_CONTRATO set DT_CADASTRO = '2020-01-01 08:00:00'");
    // Read again so that the original and the edited data both carry the 2020 date; with the
    // earlier copy the two would agree on 5 March instead.
    lido = s.DaLista(codigo);
    TRegistroContrato semData = lido;
    semData.Valor = Currency::FromInt(10);
    ASSERT_EQ(s.Salvar(A::csEditar, lido, semData, msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(Scalar("select DT_CADASTRO from TB_CONTRATO").toDateTime(),
              QDateTime(QDate(2020, 1, 1), QTime(8, 0)));
    TRegistroContrato outraData = s.DaLista(codigo);
    TRegistroContrato alterada = outraData;
    // Here the registration date differs between original and data, so PrepararContrato stops the
    // save before anything is written.
    alterada.Contrato.Cadastro = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    EXPECT_EQ(s.Salvar(A::csEditar, outraData, alterada, msg), R::ccRejeitada);
    EXPECT_EQ(msg, kCadastroContratoPreservado);
}

TEST_F(ContratosTest, ReportTotalsEachOnceOverdueOrderAndCriteria) {
    // BIA is created first and owns contract 1, so ordering by code and ordering by customer name
    // give different sequences.
    const int bia = Cliente("BIA");
    const int ana = Cliente("ANA");
    Contrato(1, bia, QDate(2026, 1, 1), QDateTime(QDate(2026, 2, 28), QTime(0, 0)), "S", 1000);
    Contrato(2, ana, QDate(2026, 1, 10), QVariant(), "N", 500);
    Contrato(3, ana, QDate(2025, 6, 1), QDateTime(QDate(2026, 3, 9), QTime(18, 0)), "N", 300);
    // BIA: one order with two items and three services; another entered in April.
    Ordem(1, bia, QDateTime(QDate(2026, 3, 2), QTime(10, 0)), {100, 50}, {10, 20, 30});
    // BIA's products now add up to 100 + 50 + 7 = 157 and her services to 10 + 20 + 30 = 60.
    // Joining items and services of order 1 in one query would give six rows, counting its items
    // three times (450) and its services twice (120).
    Ordem(2, bia, QDateTime(QDate(2026, 4, 2), QTime(10, 0)), {7}, {});

    TConsultaRelatorioContratosFireDAC consulta(framework::kDefinicaoConexao);
    // Turns each report line into "code customer situation products services". The last four
    // values go into one arg call, so a percent sign inside a name is not taken for a placeholder.
    const auto linhas = [&](TCriteriosContratos k) {
        QStringList r;
        for (const auto& l : ConsultarRelatorioContratos(consulta, k).Linhas)
            r << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(l.Codigo)
                     .arg(l.Cliente, l.Situacao, l.Produtos.ToString(), l.Servicos.ToString());
        return r;
    };
    TCriteriosContratos todos;
    EXPECT_EQ(linhas(todos),
              QStringList({"1 BIA Sim 157,00 60,00", "2 ANA Nao 0,00 0,00", "3 ANA Nao 0,00 0,00"}))
        << "each item and each service summed once, one line per contract";
    TCriteriosContratos porCliente;
    // ANA comes before BIA, and her two contracts follow by code.
    porCliente.Ordem = 1;
    EXPECT_EQ(linhas(porCliente), QStringList({"2 ANA Nao 0,00 0,00", "3 ANA Nao 0,00 0,00",
                                               "1 BIA Sim 157,00 60,00"}));
    // Overdue on a reference date D: the end before D, active or not; open-ended never.
    TCriteriosContratos vencidos;
    vencidos.Situacao = 1;
    // Contract 3 ends on 9 March at 18:00. Compared by date alone it is not before 9 March, so
    // just contract 1, ended on 28 February, is overdue.
    vencidos.Fim = QDateTime(QDate(2026, 3, 9), QTime(0, 0));
    EXPECT_EQ(linhas(vencidos), QStringList({"1 BIA Sim 157,00 60,00"}));
    // One day later contract 3 is overdue too, although its flag is "N". Contract 2 has no end and
    // stays out.
    vencidos.Fim = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    EXPECT_EQ(linhas(vencidos).size(), 2);
    TCriteriosContratos ativos;
    // Situation 2 asks for flag "S", which contract 1 alone has.
    ativos.Situacao = 2;
    EXPECT_EQ(linhas(ativos).size(), 1);
    // The period of the orders' entry: only orders entered in it count; the others are left out.
    TCriteriosContratos entrada;
    entrada.FiltrarPeriodo = true;
    entrada.TipoPeriodo = 3;
    // Order 2 entered on 2 April at 10:00 lies between the two midnights, giving products 7 and
    // services 0. The March order is not summed, and ANA has no orders, so her contracts drop out.
    entrada.Inicio = QDateTime(QDate(2026, 4, 2), QTime(0, 0));
    entrada.Fim = QDateTime(QDate(2026, 4, 3), QTime(0, 0));
    EXPECT_EQ(linhas(entrada), QStringList({"1 BIA Sim 7,00 0,00"}));
    // The bounds are the dates at midnight: an order entered at 10:00 on the last day is out.
    entrada.Fim = QDateTime(QDate(2026, 4, 2), QTime(23, 59));
    // 23:59 is cut back to midnight, so the period shrinks to the single moment 2 April 00:00 and
    // no order falls in it.
    EXPECT_TRUE(linhas(entrada).isEmpty());
    // A contract registered after midnight of the last day is out; one at midnight is in.
    Exec("update TB_CONTRATO set DT_CADASTRO = '2026-01-10 09:30:00' where ID_CONTRATO = 2");
    Exec("update TB_CONTRATO set DT_CADASTRO = '2026-01-10 00:00:00' where ID_CONTRATO = 3");
    TCriteriosContratos cadastro;
    cadastro.FiltrarPeriodo = true;
    cadastro.TipoPeriodo = 0;
    // The end at 18:00 also counts as midnight of 10 January: contract 3 is exactly on the bound,
    // contract 2 is past it at 09:30, and contract 1, registered on 1 January, is before the
    // period.
    cadastro.Inicio = QDateTime(QDate(2026, 1, 9), QTime(0, 0));
    cadastro.Fim = QDateTime(QDate(2026, 1, 10), QTime(18, 0));
    EXPECT_EQ(linhas(cadastro), QStringList({"3 ANA Nao 0,00 0,00"}));
    TCriteriosContratos inicio;
    inicio.FiltrarPeriodo = true;
    inicio.TipoPeriodo = 1;
    // Equal bounds are valid and match a start stored at midnight, as contract 2 has.
    inicio.Inicio = QDateTime(QDate(2026, 1, 10), QTime(0, 0));
    inicio.Fim = QDateTime(QDate(2026, 1, 10), QTime(0, 0));
    EXPECT_EQ(linhas(inicio), QStringList({"2 ANA Nao 0,00 0,00"}));
    TCriteriosContratos cliente;
    cliente.Cliente = ana;
    EXPECT_EQ(linhas(cliente).size(), 2);

    // Each case breaks one rule of ConsultarRelatorioContratos and carries the message expected
    // from it.
    struct Caso {
        TCriteriosContratos k;
        QString erro;
    };
    TCriteriosContratos semReferencia;
    semReferencia.Situacao = 1;
    TCriteriosContratos situacao;
    // Situations run from 0 to 3 and orderings from 0 to 1, so 4 here and 2 below are the first
    // values out of range.
    situacao.Situacao = 4;
    TCriteriosContratos ordem;
    ordem.Ordem = 2;
    TCriteriosContratos semDatas;
    semDatas.FiltrarPeriodo = true;
    // Copied from a valid period and changed in its start alone: 11 January is after the end on 10
    // January.
    TCriteriosContratos invertido = inicio;
    invertido.Inicio = QDateTime(QDate(2026, 1, 11), QTime(0, 0));
    for (const Caso& c :
         {Caso{situacao, QString::fromUtf8("Selecione a situação, o período e a ordenação.")},
          Caso{ordem, QString::fromUtf8("Selecione a situação, o período e a ordenação.")},
          Caso{semReferencia,
               QString::fromUtf8("Informe a data de referência dos contratos vencidos.")},
          Caso{semDatas, "Informe as datas inicial e final."},
          Caso{invertido,
               QString::fromUtf8("A data final deve ser igual ou posterior à inicial.")}}) {
        // Reaching the line after the call means that the criteria were accepted, which is
        // reported as a failure under the message that was expected.
        try {
            ConsultarRelatorioContratos(consulta, c.k);
            ADD_FAILURE() << c.erro.toStdString();
        } catch (const ERelatorioContratos& e) {
            EXPECT_EQ(e.Mensagem(), c.erro);
        }
    }
    const auto clientes = consulta.ConsultarClientes();
    // At least two and not exactly two, because customers of the other test may still be there.
    // "ANA" sorts before "ANA CONTRATANTE" too.
    ASSERT_GE(clientes.size(), 2);
    EXPECT_EQ(clientes[0].Nome, "ANA");
}

}  // namespace
}  // namespace registrations
