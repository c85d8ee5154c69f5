// The CIOT composition root: the dispatcher by channel code, what the screens share, the
// channel-configuration repository behind both interfaces and the operation loader.
#include "transport/ciot/composicao/store/composicao_ciot.h"

#include <gtest/gtest.h>

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"
#include "transport/ciot/config/store/repositorio_canal_ciot.h"
#include "transport/ciot/operacao/store/repositorio_ciot.h"

namespace transport {
namespace {

class CanalAnotado : public ICanalCIOT {
public:
    explicit CanalAnotado(QString nome) : nome_(std::move(nome)) {}
    std::shared_ptr<ITransmissaoCIOT> Preparar(const TTentativaCIOT&) override {
        chamadas.append("preparar:" + nome_);
        return nullptr;
    }
    TRetornoCIOT Consultar(const TTentativaCIOT&) override {
        chamadas.append("consultar:" + nome_);
        TRetornoCIOT r;
        r.Mensagem = nome_;
        return r;
    }
    // Static, so it outlives each test's channels: clear it before counting calls.
    static inline QStringList chamadas;

private:
    QString nome_;
};

// Sends each valid code through both calls and checks that the answer comes from the channel of
// that name, which would expose constructor arguments in the wrong order.
TEST(CanalCIOTPorConfiguracao, EscolhePeloCodigoExato) {
    TCanalCIOTPorConfiguracao canal(std::make_shared<CanalAnotado>("ANTT"),
                                    std::make_shared<CanalAnotado>("EFRETE"),
                                    std::make_shared<CanalAnotado>("PAMCARD"));
    CanalAnotado::chamadas.clear();
    TTentativaCIOT t;
    for (const char* codigo : {"ANTT", "EFRETE", "PAMCARD"}) {
        t.Canal = codigo;
        canal.Preparar(t);
        EXPECT_EQ(canal.Consultar(t).Mensagem, codigo);
    }
    EXPECT_EQ(CanalAnotado::chamadas,
              QStringList({"preparar:ANTT", "consultar:ANTT", "preparar:EFRETE", "consultar:EFRETE",
                           "preparar:PAMCARD", "consultar:PAMCARD"}));
    // Another letter case, a leading space and an operator without a channel must all be refused,
    // since the dispatcher does not normalise the code.
    for (const char* codigo : {"antt", "Efrete", " PAMCARD", "REPOM", ""}) {
        SCOPED_TRACE(codigo);
        t.Canal = codigo;
        for (int consulta = 0; consulta < 2; ++consulta) {
            try {
                // Round 0 tries Preparar and round 1 Consultar. The casts to void give both
                // branches one type, as the two calls return different ones.
                consulta ? (void)canal.Consultar(t) : (void)canal.Preparar(t);
                ADD_FAILURE() << "aceitou";
            } catch (const framework::EArgumentException& e) {
                EXPECT_EQ(e.Mensagem(),
                          "O canal selecionado ainda não está disponível para transmissão.");
            }
        }
    }
    // Still the six calls of the first loop, three codes by two calls: none of the refused
    // attempts reached a channel.
    EXPECT_EQ(CanalAnotado::chamadas.size(), 6);
}

// Registers the test database under the connection name that the composition functions use, so
// that everything they build works on it. This has to happen before a repository is asked for
// data.
class ComposicaoCIOTTest : public ::testing::Test {
public:
    void SetUp() override {
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco.Params());
    }
    testsupport::BancoTeste banco;
    TAcessoCanalCIOT acesso;
};

TEST_F(ComposicaoCIOTTest, AbasDaMesmaComposicaoCompartilhamSoElas) {
    TDependenciasCIOT lista;
    // Giving an access record keeps the composition from reading this machine's certificate and
    // address settings, so the result does not depend on where the test runs.
    ComporCIOT(lista, &acesso);
    for (const void* p :
         {static_cast<const void*>(lista.Operacoes.get()),
          static_cast<const void*>(lista.DadosTransporte.get()),
          static_cast<const void*>(lista.Caches.get()),
          static_cast<const void*>(lista.Gravacao.get()),
          static_cast<const void*>(lista.Envio.get()), static_cast<const void*>(lista.Canal.get()),
          static_cast<const void*>(lista.Evidencia.get())})
        EXPECT_NE(p, nullptr);
    // One operation repository behind its three interfaces.
    EXPECT_EQ(dynamic_cast<TRepositorioCIOT*>(lista.Operacoes.get()),
              dynamic_cast<TRepositorioCIOT*>(lista.Gravacao.get()));
    // Pointers to different interfaces of one object may hold different addresses, so both are
    // cast back to the concrete class before they are compared.
    EXPECT_EQ(dynamic_cast<TRepositorioCIOT*>(lista.Operacoes.get()),
              dynamic_cast<TRepositorioCIOT*>(lista.DadosTransporte.get()));
    EXPECT_NE(dynamic_cast<TCanalCIOTPorConfiguracao*>(lista.Canal.get()), nullptr);
    EXPECT_EQ(lista.TiposCarga.size(), 12);
    EXPECT_EQ(lista.EmbalagensEFrete.size(), 9);

    // The edit tab opened from the list copies the record: the same services.
    const TDependenciasCIOT edicao = lista;
    EXPECT_EQ(edicao.Operacoes, lista.Operacoes);
    EXPECT_EQ(edicao.Envio, lista.Envio);
    EXPECT_EQ(edicao.Canal, lista.Canal);
    EXPECT_EQ(edicao.Evidencia, lista.Evidencia);
    // Envios() builds its record from the members at each call, so the copy hands out the list's
    // own sending repository.
    EXPECT_EQ(edicao.Envios().Repositorio, lista.Envio);

    // Another composition shares nothing.
    TDependenciasCIOT outra;
    ComporCIOT(outra, &acesso);
    EXPECT_NE(outra.Operacoes, lista.Operacoes);
    EXPECT_NE(outra.Caches, lista.Caches);
    EXPECT_NE(outra.Gravacao, lista.Gravacao);
    EXPECT_NE(outra.Envio, lista.Envio);
    EXPECT_NE(outra.Canal, lista.Canal);
    EXPECT_NE(outra.Evidencia, lista.Evidencia);

    // The caches read through the repository.
    platform::db::MemoryTable operacoes;
    lista.Caches->ListarOperacoes(operacoes);
    EXPECT_TRUE(operacoes.Active());
    // No operation was inserted: the table is open, which shows that the listing ran, and has no
    // rows.
    EXPECT_EQ(operacoes.RecordCount(), 0);
}

TEST_F(ComposicaoCIOTTest, RepositorioDeCanaisAtrasDasDuasInterfaces) {
    platform::db::Connection c(banco.Params());
    // Configurations belong to company 1, so its row goes in before one is stored.
    c.ExecSQL("insert into TBEMPRESA (EMP_IDEMPRESA, EMP_CNPJCPF) values (1, '11222333000181')");
    // Starts with a repository on another definition to show that the composition replaces what
    // the caller already held.
    std::shared_ptr<IConsultaCanaisCIOT> consulta = std::make_shared<TRepositorioCanalCIOT>("x");
    std::shared_ptr<IGravacaoCanalCIOT> gravacao;
    // Keeps the old object alive. Were it freed, the new repository could land on the same address
    // and the comparison below would mean nothing.
    const auto antiga = consulta;
    ComporRepositorioCanaisCIOT(consulta, gravacao);
    ASSERT_TRUE(consulta && gravacao);
    EXPECT_NE(consulta, antiga);
    EXPECT_EQ(dynamic_cast<TRepositorioCanalCIOT*>(consulta.get()),
              dynamic_cast<TRepositorioCanalCIOT*>(gravacao.get()));
    // One change: an empty original and a row with Id -1, the mark of a row not stored yet. It is
    // written through one interface and read back through the other.
    gravacao->Gravar({{{}, {-1, "ANTT", "Conta", "SERIE", "", "", true}}});
    const QList<TConfiguracaoCanalCIOT> lista = consulta->Listar();
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista.first().Escopo, "Conta");
}

TEST_F(ComposicaoCIOTTest, ConsultaDeOperacaoPassaOErroAdiante) {
    const auto buscar = ComporConsultaOperacaoCIOT();
    // The loader adds no handling of its own, so the repository's refusal for an unknown Id must
    // arrive with its type and text intact.
    try {
        buscar(404);
        ADD_FAILURE() << "achou";
    } catch (const platform::base::ERecusa& e) {
        EXPECT_EQ(e.Mensagem(), "Operação de transporte não localizada.");
    }
    platform::db::MemoryTable tabela;
    // With no links stored, the manifest loader must still leave the table open, only without
    // rows.
    ComporConsultaVinculosCIOT()(tabela, 1, 1, false, QString());
    EXPECT_TRUE(tabela.Active());
    EXPECT_EQ(tabela.RecordCount(), 0);
}

}  // namespace
}  // namespace transport
