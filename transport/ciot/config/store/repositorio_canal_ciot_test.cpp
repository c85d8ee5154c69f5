// The CIOT channel configurations on a real database: the company row, the optimistic and
// pessimistic checks, uniqueness of the account, NULL credentials and the lost commit.
#include "transport/ciot/config/store/repositorio_canal_ciot.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"
#include "transport/ciot/operacao/store/testing/banco_ciot_teste.h"
#include "transport/ciot/operacao/store/testing/relay_ciot_teste.h"

namespace transport {
namespace {

using platform::base::ERecusa;
using platform::db::Connection;

// Gives each test the CIOT test database, short helpers to write rows directly, and a repository
// that reads and saves them through its own connections.
class RepositorioCanalCIOTTest : public teste_operacao::TBancoCIOTTeste {
public:
    // New rows take keys above the ones the tests write.
    RepositorioCanalCIOTTest()
        : TBancoCIOTTeste(QStringLiteral("CIOTCanaisTeste"), QStringLiteral("GEN_TBCIOT_CONFIG")) {}
    // The blanks around both values are there to show that Empresa() trims them.
    void Empresa() { InserirEmpresa(" Transportes SA ", " 11222333000181 "); }
    // Rows have the credential "SERIE" unless a test changes it, which the stale read test counts
    // on.
    void Config(qint64 id, const char* canal, const char* conta, const char* ativa = "S") {
        InserirConfiguracao({id, canal, conta, "SERIE", ativa, "", ""});
    }
    // The operation, its event and its reservation share one key. Without the reservation the
    // operation only blocks a change of account or channel; with it, the whole configuration is
    // blocked.
    void Operacao(qint64 id, qint64 config, bool reservada) {
        Exec("insert into TBCIOT_OPERACAO (ID_OPERACAO, ID_CONFIG) values (?, ?)", {id, config});
        if (reservada) {
            Exec(
                "insert into TBCIOT_EVENTO (ID_EVENTO, ID_OPERACAO, ACAO, ESTADO) values (?, ?, "
                "'DECLARAR', 'RESERVADO')",
                {id, id});
            Exec(
                "insert into TBCIOT_RESERVA (ID_OPERACAO, ID_EVENTO, ACAO) values (?, ?, "
                "'DECLARAR')",
                {id, id});
        }
    }
    // One text for the table in key order, to compare before and after. The coalesce is needed
    // because a null credential would turn the row's whole concatenation into null, and list()
    // skips nulls.
    QString Tabela() {
        return Scalar(
                   "select list(ID_CONFIG || CANAL || ESCOPO_CONTA || coalesce(REF_CREDENCIAL, "
                   "'<null>') || ATIVA, '|') from (select * from TBCIOT_CONFIG order by "
                   "ID_CONFIG)")
            .toString();
    }
    // Expects a refusal with exactly this message and an unchanged table. An exception of another
    // type is not caught here and fails the test.
    void Recusa(const QList<TAlteracaoCanalCIOT>& a, const QString& mensagem) {
        const QString antes = Tabela();
        try {
            repositorio.Gravar(a);
            ADD_FAILURE() << "gravou";
        } catch (const ERecusa& e) {
            EXPECT_EQ(e.Mensagem(), mensagem);
        }
        EXPECT_EQ(Tabela(), antes);
    }
    // Reads through Listar, so it sees only rows of company 1 in homologation; an unknown key
    // gives a default value with key 0.
    TConfiguracaoCanalCIOT Lido(qint64 id) {
        for (const TConfiguracaoCanalCIOT& c : repositorio.Listar()) {
            if (c.Id == id)
                return c;
        }
        return {};
    }

    TRepositorioCanalCIOT repositorio{kDefinicao};
};

TEST_F(RepositorioCanalCIOTTest, SemEmpresaNadaEGravado) {
    EXPECT_EQ(repositorio.Empresa(), TEmpresaCanalCIOT());
    // Each change is a pair of original and current row; a default original with a negative key is
    // a new row.
    Recusa({{{}, {-1, "ANTT", "Conta", "", "", "", true}}},
           "Cadastre a empresa antes de configurar o canal CIOT.");
    Empresa();
    EXPECT_EQ(repositorio.Empresa(), (TEmpresaCanalCIOT{"Transportes SA", "11222333000181"}));
}

TEST_F(RepositorioCanalCIOTTest, ListaENovaLinhaComCredencialNula) {
    Empresa();
    Config(1, "PAMCARD", "Conta B", "N");
    Config(2, "EFRETE", "Conta A");
    // Keys 3 and 4 belong to another company and to environment P, so the list must still have two
    // rows.
    Exec(
        "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ESCOPO_CONTA, ATIVA) "
        "values (3, 2, 'ANTT', 'H', 'Outra empresa', 'S')");
    Exec(
        "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ESCOPO_CONTA, ATIVA) "
        "values (4, 1, 'ANTT', 'P', 'Producao', 'S')");
    const QList<TConfiguracaoCanalCIOT> lista = repositorio.Listar();
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista.at(0).Id, 2);  // active first
    EXPECT_EQ(lista.at(1),
              (TConfiguracaoCanalCIOT{1, "PAMCARD", "Conta B", "SERIE", "", "", false}));

    repositorio.Gravar({{{}, {-1, "ANTT", "Nova", "", "", "", false}}});
    // The stored key comes from the generator, not from the -1 of the new row, so it is looked up
    // by the account.
    const qint64 id =
        Scalar("select ID_CONFIG from TBCIOT_CONFIG where ESCOPO_CONTA = 'Nova'").toLongLong();
    EXPECT_TRUE(
        Scalar("select REF_CREDENCIAL from TBCIOT_CONFIG where ID_CONFIG = ?", {id}).isNull());
    // Joins environment, company and active flag: H, 1 and N give "H1N", values the insert sets
    // itself except for the flag.
    EXPECT_EQ(Scalar("select AMBIENTE || ID_EMPRESA || ATIVA from TBCIOT_CONFIG where ID_CONFIG "
                     "= ?",
                     {id})
                  .toString(),
              "H1N");
    EXPECT_EQ(Lido(id).ReferenciaCredencial, QString());
}

// Configuration 1 has a reserved operation, 3 has an operation without reservation, and 2 is
// inactive with none, so each case below gets as far as the check it is meant for.
TEST_F(RepositorioCanalCIOTTest, RecusasDeixamTudoComoEstava) {
    Empresa();
    Config(1, "ANTT", "Conta 1");
    Config(2, "PAMCARD", "Inativa", "N");
    Config(3, "ANTT", "Usada");
    Operacao(10, 1, true);
    Operacao(11, 3, false);
    const TConfiguracaoCanalCIOT c1 = Lido(1), c3 = Lido(3);

    // Only the active flag differs, and the reservation alone is enough to refuse it.
    TConfiguracaoCanalCIOT x = c1;
    x.Ativa = false;
    Recusa({{c1, x}},
           "Confira as tentativas pendentes deste canal antes de alterar a configuração.");

    x = c3;
    x.Escopo = "Outra conta";
    Recusa({{c3, x}},
           "A identificação da conta já está em uso. Crie outro canal para usar uma conta "
           "diferente.");
    // Only the letter case differs. The check for accounts in use compares exactly and refuses it,
    // though the uniqueness check would let the row pass against itself.
    x = c3;
    x.Escopo = "USADA";
    Recusa({{c3, x}},
           "A identificação da conta já está em uso. Crie outro canal para usar uma conta "
           "diferente.");

    // Configuration 3 has no reservation, so the save gets past that check and reaches the one on
    // the channel.
    x = c3;
    x.Canal = "EFRETE";
    Recusa({{c3, x}}, "Crie um novo cadastro para configurar outro canal de CIOT.");

    // Read before another session changed it, or deleted.
    TConfiguracaoCanalCIOT antiga = c3;
    // The stored credential is still "SERIE", so this original no longer matches the locked row.
    antiga.ReferenciaCredencial = "OUTRA";
    x = antiga;
    x.Ativa = false;
    Recusa({{antiga, x}},
           "A configuração foi alterada em outra sessão. Reabra a Central e confira os dados.");
    // Key 99 is above zero, so it is treated as a stored row; the reread finds nothing and
    // refuses.
    Recusa({{{99, "ANTT", "X", "", "", "", true}, {99, "ANTT", "Y", "", "", "", true}}},
           "A configuração foi alterada em outra sessão. Reabra a Central e confira os dados.");

    // Uniqueness ignoring case, inactive rows included; two new rows of one save store neither.
    Recusa({{{}, {-1, "PAMCARD", "INATIVA", "", "", "", false}}},
           "Já existe uma configuração deste canal em homologação com essa identificação.");
    // The first row is already inserted when the second collides with it, so the unchanged table
    // also proves the rollback.
    Recusa({{{}, {-1, "EFRETE", "Dupla", "", "", "", false}},
            {{}, {-2, "EFRETE", "dupla", "", "", "", false}}},
           "Já existe uma configuração deste canal em homologação com essa identificação.");
}

// The counterpart of the refusals: changes close to a forbidden one that must still be stored.
TEST_F(RepositorioCanalCIOTTest, MudancasPermitidas) {
    Empresa();
    Config(1, "ANTT", "Conta 1");
    Config(3, "ANTT", "Usada");
    Operacao(11, 3, false);
    // Only the credential of a configuration with operations.
    TConfiguracaoCanalCIOT x = Lido(3);
    x.ReferenciaCredencial = "NOVA SERIE";
    repositorio.Gravar({{Lido(3), x}});
    EXPECT_EQ(Lido(3), x);
    // The account in another letter case, without operations: passes against itself.
    x = Lido(1);
    x.Escopo = "CONTA 1";
    // An emptied credential must reach the table as null, which is checked below.
    x.ReferenciaCredencial.clear();
    repositorio.Gravar({{Lido(1), x}});
    EXPECT_EQ(Lido(1), x);
    EXPECT_TRUE(Scalar("select REF_CREDENCIAL from TBCIOT_CONFIG where ID_CONFIG = 1").isNull());
    // The same account on another channel is another configuration.
    repositorio.Gravar({{{}, {-1, "EFRETE", "Conta 1", "login", "11222333000181", "INT", true}}});
    EXPECT_EQ(Scalar("select count(*) from TBCIOT_CONFIG").toInt(), 3);
}

// A second connection holds the company row that Gravar locks first. The save must fail at once,
// store nothing, and work when repeated after the lock is gone.
TEST_F(RepositorioCanalCIOTTest, EmpresaTravadaPelaNumeracaoFalhaNaHora) {
    Empresa();
    Connection outra(banco.Params());
    platform::db::TransactionOptions opcoes;
    opcoes.wait = false;
    outra.StartTransaction(opcoes);
    outra.ExecScalar("select EMP_IDEMPRESA from TBEMPRESA where EMP_IDEMPRESA = 1 with lock");
    // The lock is held by this same thread, so a save that waited for it would never return.
    EXPECT_THROW(repositorio.Gravar({{{}, {-1, "ANTT", "Conta", "", "", "", true}}}),
                 platform::db::LockConflictError);
    outra.Rollback();
    EXPECT_EQ(Scalar("select count(*) from TBCIOT_CONFIG").toInt(), 0);
    repositorio.Gravar({{{}, {-1, "ANTT", "Conta", "", "", "", true}}});
    EXPECT_EQ(Scalar("select count(*) from TBCIOT_CONFIG").toInt(), 1);
}

// Does not use the fixture, because it needs a real server whose connection can be cut between the
// commit and its answer.
TEST(RepositorioCanalCIOTServidorTest, CommitSemRespostaEIndeterminado) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    // The company row is inserted beforehand; without it Gravar would refuse before reaching the
    // commit.
    teste_operacao::TRelayCIOT corte({"insert into TBEMPRESA (EMP_IDEMPRESA) values (1)"},
                                     QStringLiteral("CIOTCanaisRelay"));
    TRepositorioCanalCIOT repositorio(QStringLiteral("CIOTCanaisRelay"));
    // The helper receives the hook's setter, so it can act at the point where the writes are done
    // and the commit is next.
    corte.EsperarCommitSemResposta<EGravacaoCanalCIOTIndeterminada>(
        DefinirAntesDeConfirmarCanaisCIOT,
        [&] {
            repositorio.Gravar({{{}, {-1, "ANTT", "Conta", "", "", "", true}}});
        },
        QString::fromUtf8("Não foi possível confirmar a gravação dos canais CIOT. Reabra a "
                          "Central antes de repetir."));
}

}  // namespace
}  // namespace transport
