/*
 * Checks the rules for customer objects without a database, then the repository, the offered list
 * and the report against one. The suite shares a single test database; SetUp empties the objects
 * and writes company 1 again, while customers from earlier tests remain. Tests therefore take new
 * customer codes from the generator and look at objects and not at the whole customer table.
 * Writes go through the registration flow, so that validation and commit are exercised together.
 */
#include "registrations/customers/store/objetos_cliente.h"

#include "framework/cadastro/core/fluxo_gravacao_cadastro.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/banco_sessao_teste.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"

#include <gtest/gtest.h>

namespace registrations {
namespace {

using A = framework::TAcaoCadastroSimples;
using R = framework::TConfirmacaoCadastro;

TEST(ObjetoClienteTest, RulesInTheirOrder) {
    // The starting record satisfies the rules, so a refused case fails only through the one field
    // it changes.
    TRegistroClienteObjeto original = NovoObjetoCliente(QDate(2026, 3, 1));
    original.Codigo = "1";
    original.Descricao = "NOTEBOOK";
    struct Caso {
        const char* nome;
        std::function<void(TRegistroClienteObjeto&)> mudar;
        A acao;
        QString mensagem;
    };
    // An empty message means accepted. The cases sit at the limits: 50 characters of model pass
    // and 51 of serial are refused, 100 is the limit for a description. The changed date is
    // refused for an edit and accepted for an insert, but an insert without date is refused. A
    // deletion passes even with situation X.
    const Caso casos[] = {
        {"valid edit", [](auto&) {}, A::csEditar, {}},
        {"no description", [](auto& r) { r.Descricao = " "; }, A::csEditar,
         QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Descrição")},
        {"description of 101", [](auto& r) { r.Descricao = QString(101, 'A'); }, A::csEditar,
         QString::fromUtf8("A descrição deve ter até 100 caracteres.")},
        {"registration date changed",
         [](auto& r) { r.ObjetoCliente.DataCadastro = QDateTime(QDate(2026, 3, 2), QTime()); },
         A::csEditar, kDataCadastroObjetoPreservada},
        {"registration date of a new one",
         [](auto& r) { r.ObjetoCliente.DataCadastro = QDateTime(QDate(2026, 3, 2), QTime()); },
         A::csIncluir,
         {}},
        {"no registration date", [](auto& r) { r.ObjetoCliente.DataCadastro = QDateTime(); },
         A::csIncluir, kDataCadastroObjetoPreservada},
        {"situation X", [](auto& r) { r.ObjetoCliente.Situacao = "X"; }, A::csEditar,
         kSituacaoObjetoInvalida},
        {"model of 50",
         [](auto& r) { r.ObjetoCliente.Modelo = QString(50, 'M'); },
         A::csEditar,
         {}},
        {"serial of 51", [](auto& r) { r.ObjetoCliente.Serie = QString(51, 'S'); }, A::csEditar,
         kTamanhoIdentificacaoObjeto},
        {"identifier of 51", [](auto& r) { r.ObjetoCliente.Identificador = QString(51, 'I'); },
         A::csEditar, kTamanhoIdentificacaoObjeto},
        {"remarks of 1001", [](auto& r) { r.Observacao = QString(1001, 'O'); }, A::csEditar,
         kTamanhoObservacaoObjeto},
        {"a deletion is not checked",
         [](auto& r) { r.ObjetoCliente.Situacao = "X"; },
         A::csExcluir,
         {}},
    };
    for (const Caso& k : casos) {
        // Each case works on its own copy, so a change does not reach the next case; original
        // stays as the stored state the rules compare with.
        TRegistroClienteObjeto d = original;
        k.mudar(d);
        EXPECT_EQ(ValidarRegistroObjeto(k.acao, original, d), k.mensagem) << k.nome;
    }
    const TRegistroClienteObjeto novo = NovoObjetoCliente(QDate(2026, 3, 5));
    EXPECT_EQ(novo.ObjetoCliente.Situacao, "S");
    EXPECT_EQ(novo.ObjetoCliente.DataCadastro.date(), QDate(2026, 3, 5));
    EXPECT_EQ(novo.ObjetoCliente.CodigoCliente, 0);
}

class ObjetosClienteTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { banco = std::make_unique<framework::teste::BancoSessao>(); }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override {
        banco->Exec("delete from TB_CLIENTE_OBJETO");
        banco->Exec("delete from TBEMPRESA");
        // Company 1 supplies the report header; without that row Consultar throws before it reads
        // an object.
        banco->Exec("insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, 'LOJA')");
    }
    static int Cliente(const QString& nome) {
        // The generator gives a code that no earlier call returned, which matters because
        // TBCLIENTE is not emptied between tests.
        const int c = banco->Scalar("select gen_id(GEN_TBCLIENTE_ID, 1) from RDB$DATABASE").toInt();
        banco->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_TPPESSOA, CLI_SITUACAO) "
            "values (:C, :N, 'F', 'L')",
            {c, nome});
        return c;
    }
    // An invalid QVariant for cliente stores NULL, an object without customer. Writing by SQL
    // skips the rules, so rows of a chosen code and date can be set up directly.
    static void Objeto(int id, const QVariant& cliente, const char* ativo, const QDate& data,
                       const char* descricao) {
        banco->Exec(
            "insert into TB_CLIENTE_OBJETO (ID_CLIENTE_OBJETO, DESCRICAO, ID_CLIENTE, "
            "DT_CADASTRO, ATIVO) values (:I, :D, :C, :DT, :A)",
            {id, QString::fromLatin1(descricao), cliente, data, QString::fromLatin1(ativo)});
    }
    static inline std::unique_ptr<framework::teste::BancoSessao> banco;
};

TEST_F(ObjetosClienteTest, WritesKeepTheRegistrationDateAndRaiseTheListVersion) {
    const int c = Cliente("DONO");
    platform::db::Connection conexao(framework::kDefinicaoConexao);
    auto repo = std::make_shared<TRepositorioClienteObjetoRegistro>(conexao);
    // Each save gets a new flow. dados is a copy that is returned with the outcome after Salvar
    // has run, so the caller sees what the save left in it, such as the code used to find the row.
    const auto salvar = [&](A acao, const TRegistroClienteObjeto& original,
                            TRegistroClienteObjeto dados, QString& msg) {
        framework::TFluxoComRegrasCadastro<TRegistroClienteObjeto> fluxo(
            repo, framework::TPermissoesCadastroSimples::Todas(), ValidarRegistroObjeto,
            IdentificarObjetoCliente);
        EXPECT_TRUE(fluxo.Iniciar(acao, original));
        const R r = fluxo.Salvar(dados, msg);
        return std::pair{r, dados};
    };
    TRegistroClienteObjeto novo = NovoObjetoCliente(QDate(2026, 3, 5));
    novo.Descricao = "IMPRESSORA";
    novo.ObjetoCliente.CodigoCliente = c;
    novo.ObjetoCliente.Serie = "SN-1";
    // The counter is compared with its value at this point, as other tests in the same process may
    // have raised it.
    const auto versao = VersaoListaObjetosCliente();
    QString msg;
    auto [r, gravado] = salvar(A::csIncluir, NovoObjetoCliente(QDate(2026, 3, 5)), novo, msg);
    ASSERT_EQ(r, R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(VersaoListaObjetosCliente(), versao + 1);
    // The record is read back through a list row, the way the edit below starts, and must equal
    // what was saved.
    platform::db::MemoryTable lista;
    repo->Carregar(lista);
    ASSERT_TRUE(lista.Locate({"CODIGO"}, {gravado.Codigo}));
    const TRegistroClienteObjeto lido =
        repo->LerParaAlteracao(framework::TLinhaCadastro::DaLista(lista));
    EXPECT_TRUE(ObjetosClienteIguais(lido, gravado));
    // The update never writes the registration date.
    banco->Exec("update TB_CLIENTE_OBJETO set DT_CADASTRO = '2020-01-01'");
    // The list is loaded again after the plain SQL change, so antigo carries the date 2020-01-01
    // and the edit does not count as a change of date.
    repo->Carregar(lista);
    ASSERT_TRUE(lista.Locate({"CODIGO"}, {gravado.Codigo}));
    const TRegistroClienteObjeto antigo =
        repo->LerParaAlteracao(framework::TLinhaCadastro::DaLista(lista));
    TRegistroClienteObjeto editado = antigo;
    editado.ObjetoCliente.Situacao = "N";
    // Code 0 means no customer and is to be stored as NULL, which is checked below.
    editado.ObjetoCliente.CodigoCliente = 0;
    ASSERT_EQ(salvar(A::csEditar, antigo, editado, msg).first, R::ccConfirmada)
        << msg.toStdString();
    EXPECT_EQ(banco->Scalar("select DT_CADASTRO from TB_CLIENTE_OBJETO").toDate(),
              QDate(2020, 1, 1));
    EXPECT_TRUE(banco->Scalar("select ID_CLIENTE from TB_CLIENTE_OBJETO").isNull());
    EXPECT_EQ(VersaoListaObjetosCliente(), versao + 2);
}

TEST_F(ObjetosClienteTest, OfferedObjectsAndTheReport) {
    const int ana = Cliente("ANA OBJETOS");
    const int bia = Cliente("BIA OBJETOS");
    // Four objects: Ana has an active and an inactive one, Bia an active one, and one has no
    // customer.
    Objeto(1, ana, "S", QDate(2026, 3, 1), "CELULAR DA ANA");
    Objeto(2, ana, "N", QDate(2026, 3, 1), "TV INATIVA");
    Objeto(3, QVariant(), "S", QDate(2026, 3, 2), "SEM DONO");
    Objeto(4, bia, "S", QDate(2026, 3, 3), "CELULAR DA BIA");
    platform::db::Connection conexao(framework::kDefinicaoConexao);
    platform::db::MemoryTable t;
    CarregarObjetosCliente(conexao, t, ana);
    QStringList oferecidos;
    for (int i = 0; i < t.RecordCount(); ++i)
        oferecidos << t.ValueAt(i, t.FieldIndex("DESCRICAO")).toString().trimmed();
    // The query has no order by, so the names are sorted before the comparison.
    oferecidos.sort();
    EXPECT_EQ(oferecidos, QStringList({"CELULAR DA ANA", "SEM DONO"}));
    EXPECT_GE(t.FieldIndex("OBSERVACAO"), 0);

    TConsultaRelatorioObjetosClienteFireDAC consulta(framework::kDefinicaoConexao);
    const auto descricoes = [&](TCriteriosObjetosCliente k) {
        QStringList r;
        for (const auto& l : ConsultarRelatorioObjetos(consulta, k).Linhas)
            r << l.Descricao;
        return r;
    };
    TCriteriosObjetosCliente todos;
    // The default order is the code, which gives 1, 2 and 4; object 3 falls out at the inner join.
    EXPECT_EQ(descricoes(todos), QStringList({"CELULAR DA ANA", "TV INATIVA", "CELULAR DA BIA"}))
        << "an object without customer is left out";
    TCriteriosObjetosCliente umDia;
    umDia.FiltrarPeriodo = true;
    // A period of one day still finds the object registered on 3 March, as both ends count.
    umDia.Inicio = umDia.Fim = QDate(2026, 3, 3);
    EXPECT_EQ(descricoes(umDia), QStringList({"CELULAR DA BIA"}));
    TCriteriosObjetosCliente inativos;
    inativos.Situacao = 2;
    EXPECT_EQ(descricoes(inativos), QStringList({"TV INATIVA"}));
    TCriteriosObjetosCliente porCliente;
    porCliente.Cliente = bia;
    EXPECT_EQ(descricoes(porCliente), QStringList({"CELULAR DA BIA"}));
    TCriteriosObjetosCliente porDescricao;
    porDescricao.Ordem = 1;
    EXPECT_EQ(descricoes(porDescricao).first(), "CELULAR DA ANA");
    struct Caso {
        TCriteriosObjetosCliente k;
        QString erro;
    };
    TCriteriosObjetosCliente ordem;
    ordem.Ordem = 4;
    TCriteriosObjetosCliente semData;
    semData.FiltrarPeriodo = true;
    TCriteriosObjetosCliente invertido = umDia;
    invertido.Inicio = QDate(2026, 3, 4);
    // This period is valid, so it passes the checks and fails only on the empty result.
    TCriteriosObjetosCliente vazio = umDia;
    vazio.Inicio = vazio.Fim = QDate(2020, 1, 1);
    for (const Caso& c :
         {Caso{ordem, QString::fromUtf8("Selecione a situação e a ordenação.")},
          Caso{semData, "Informe as datas inicial e final."},
          Caso{invertido, QString::fromUtf8("A data final deve ser igual ou posterior à inicial.")},
          Caso{vazio,
               QString::fromUtf8("Nenhum registro encontrado para os critérios informados.")}}) {
        try {
            ConsultarRelatorioObjetos(consulta, c.k);
            ADD_FAILURE() << c.erro.toStdString();
        } catch (const ERelatorioCliente& e) {
            EXPECT_EQ(e.Mensagem(), c.erro);
        }
    }
}

}  // namespace
}  // namespace registrations
