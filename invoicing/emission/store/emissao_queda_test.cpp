// Crash points of the emission on the test server: a child process (this test program again)
// sends a note, or cancels it, against the fake authority of this process and is killed
// (SIGKILL) at one point of the way. A new operation here then queries the note (re-sending only
// after 217) or first looks for the authorised XML in the archive ("Procurar XML assinado"), and
// the note must end as the authority knows it: authorised and closed once, with the archive file
// as its XML, the authority having received its bytes once; or cancelled once.

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>

#include "invoicing/emission/store/testing/emissao_autoridade_teste.h"
#include "platform/fxutil/fuso_horario.h"
#include "testsupport/processo_filho.h"

namespace invoicing {
namespace {

using teste::kNota;

// Parent and child both use this definition name. The child registers it for the database named in
// BO_QUEDA_BANCO, so the two processes work on the same rows.
const QString kDefinicao = QStringLiteral("EmissaoQueda");

// SIGKILL can't be caught, so no destructor, rollback or buffer flush runs in the child. An exit
// or an exception would let cleanup code run and change what the crash leaves behind. The loop
// keeps the function from returning, as [[noreturn]] demands.
[[noreturn]] void Morrer() {
    ::kill(::getpid(), SIGKILL);
    for (;;)
        ::pause();
}

// The child's session: dies right before the transmission or right after the archive file.
class SessaoQueda : public ISessaoEmissaoNFSaida {
public:
    // Wraps the real session and forwards every call to it; only Enviar looks at the crash point,
    // and a point it doesn't know passes through unchanged.
    SessaoQueda(std::shared_ptr<ISessaoEmissaoNFSaida> s, QByteArray ponto)
        : s_(std::move(s)), ponto_(std::move(ponto)) {}
    QByteArray LocalizarXMLAutorizado(const TNotaEnvioNFSaida& d, const QString& x,
                                      const QString& e) override {
        return s_->LocalizarXMLAutorizado(d, x, e);
    }
    void Preencher(const TNotaEnvioNFSaida& d) override { s_->Preencher(d); }
    TResultadoEnvioNFSaida AssinarEValidar() override { return s_->AssinarEValidar(); }
    TDocumentoFiscalNFSaida DocumentoAtual() override { return s_->DocumentoAtual(); }
    // With "pre-envio" nothing has been transmitted when the process dies. With "arquivo" the
    // inner session has finished, but its answer never reaches the flow, so the database knows
    // nothing of the authorisation.
    TRespostaTransmissaoNFSaida Enviar(const QString& lote) override {
        if (ponto_ == "pre-envio")
            Morrer();
        const TRespostaTransmissaoNFSaida r = s_->Enviar(lote);
        if (ponto_ == "arquivo")
            Morrer();
        return r;
    }
    TConsultaFiscalNFSaida Consultar(const TNotaEnvioNFSaida& d, const QString& x) override {
        return s_->Consultar(d, x);
    }
    void ValidarIdentidadeEAssinatura(const TNotaEnvioNFSaida& d, const QString& x) override {
        s_->ValidarIdentidadeEAssinatura(d, x);
    }
    int ConsultarXMLCarregado() override { return s_->ConsultarXMLCarregado(); }
    TRespostaTransmissaoNFSaida Reenviar(const QString& x, const QString& lote) override {
        return s_->Reenviar(x, lote);
    }

private:
    std::shared_ptr<ISessaoEmissaoNFSaida> s_;
    QByteArray ponto_;
};

// The child: runs only when started by the test below.
TEST(EmissaoQuedaTest, Filho) {
    // In an ordinary run of the test program the variable is absent and the test skips itself;
    // only Derrubar sets it.
    const QByteArray ponto = qgetenv("BO_QUEDA_PONTO");
    if (ponto.isEmpty())
        GTEST_SKIP() << "the process the crash-point test starts and kills";
    teste::RegistrarDefinicao(kDefinicao, testsupport::BancoTeste::ParamsServidor(
                                              QString::fromLocal8Bit(qgetenv("BO_QUEDA_BANCO"))));
    teste::AcessoAutoridade a;
    a.rotas = QString::fromUtf8(qgetenv("BO_QUEDA_ROTAS"));
    QFile pfx(QString::fromLocal8Bit(qgetenv("BO_QUEDA_PFX")));
    ASSERT_TRUE(pfx.open(QIODevice::ReadOnly));
    a.pfx = pfx.readAll();
    a.caServidor = QString::fromLocal8Bit(qgetenv("BO_QUEDA_CA"));
    a.pasta = QString::fromLocal8Bit(qgetenv("BO_QUEDA_PASTA"));

    TRegistroEmissaoNFSaida registro = RegistroEmissaoNFSaida(kDefinicao);
    // The hook set below isn't told which write it belongs to. This flag limits
    // "dentro-da-autorizacao" to a confirmation that comes after GravarAutorizacao has begun, so
    // earlier writes of the emission pass.
    bool naAutorizacao = false;
    // The original function is copied before the member is replaced, and the lambda holds that
    // copy; calling the member from inside the lambda would call the lambda itself without end.
    const auto gravar = registro.Gravacao.GravarAutorizacao;
    registro.Gravacao.GravarAutorizacao = [&, gravar, ponto](const TAutorizacaoNFSaida& x,
                                                             const QString& u, const QString& t) {
        naAutorizacao = true;
        gravar(x, u, t);
        if (ponto == "depois-da-autorizacao")
            Morrer();
    };
    DefinirAntesDeConfirmarEmissaoNFSaida([&] {
        if (ponto == "dentro-da-autorizacao" && naAutorizacao)
            Morrer();
    });
    // After the answer: the component back to idle from the lot's sending, the archive file
    // not yet written.
    const auto sessoes = teste::SessoesAutoridade(a, [ponto](dfe::nfe::TFxNFe& nfe) {
        if (ponto != "resposta")
            return;
        // An idle status alone isn't enough, since the component may report idle before the lot is
        // sent. The closure remembers having seen stNFeRecepcao and dies at the first idle after
        // it, which is why the lambda is mutable.
        nfe.OnStatusChange = [enviando = false](dfe::nfe::TFxNFe& n) mutable {
            if (n.Status() == dfe::nfe::TStatusFxNFe::stNFeRecepcao)
                enviando = true;
            else if (enviando && n.Status() == dfe::nfe::TStatusFxNFe::stIdle)
                Morrer();
        };
    });
    // Each session the flow asks for is a new one wrapped with the same crash point, while the
    // changed registro carries the points that lie in the database writes.
    const auto fluxo = CriarFluxoEmissaoNFSaida(
        [sessoes, ponto] { return std::make_shared<SessaoQueda>(sessoes(), ponto); }, registro,
        teste::CancelamentoAutoridade(a));

    auto c = framework::CriarConexaoFireDAC(kDefinicao);
    TNotaEnvioNFSaida d;
    d.Nota = kNota;
    d.Tipo = QStringLiteral("S");
    // These selects have no where clause, so they count on the note being the only row in
    // TBNFSAIDA.
    d.Situacao = c->ExecScalar(QStringLiteral("select NFS_SITUACAO from TBNFSAIDA")).toString();
    d.Chave = c->ExecScalar(QStringLiteral("select NFS_NFE_CHAVE from TBNFSAIDA")).toString();
    d.DataEmissao = QDateTime(QDate(2026, 3, 2), QTime(12, 0));
    if (ponto == "cancelamento") {
        TSolicitacaoCancelamentoNFSaida s;
        s.Nota = kNota;
        s.Chave = d.Chave;
        s.Protocolo =
            c->ExecScalar(QStringLiteral("select NFS_NFE_PROTOCOLO from TBNFSAIDA")).toString();
        s.XML = QString::fromUtf8(
            c->ExecScalar(QStringLiteral("select NFS_NFE_XML from TBNFSAIDA")).toByteArray());
        s.Justificativa = QStringLiteral("Erro de digitação no pedido");
        // The amount to reverse. The parent looks for it in the cash book as the entry "D
        // 250.0000".
        s.ValorEstorno = platform::base::Currency::FromDoubleBankers(250);
        // The test's own connection is closed here, so that it isn't open while the flow works;
        // the values needed were already copied into s and d.
        c.reset();
        // The last callback kills the child once the authority has registered the cancellation and
        // before the row changes: the parent then finds one registered cancellation and the note
        // still in 'E'.
        fluxo->Cancelar(
            s, QStringLiteral("ANA"), QStringLiteral("CX1"), [] { return 31; }, [] { Morrer(); });
    } else {
        c.reset();
        const TResultadoEnvioNFSaida r = fluxo->Enviar(
            d, QStringLiteral("ANA"), QStringLiteral("CX1"), [] { return 7; }, {}, {});
        // Getting here means the child survived. It then ends with a normal exit, which Derrubar
        // doesn't take for a crash, and this message appears in the output the parent prints.
        ADD_FAILURE() << "the send ended without reaching its crash point: "
                      << r.Mensagem.toStdString();
    }
    ADD_FAILURE() << "the crash point " << ponto.constData() << " was not reached";
}

class EmissaoQuedaServidor : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::BancoTeste::ServidorDisponivel())
            GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) shared by two processes";
        if (!teste::AutoridadeNFeFake::FerramentasDisponiveis())
            GTEST_SKIP() << "needs xmllint and xmlsec1";
        // The fake answers a killed client's socket.
        std::signal(SIGPIPE, SIG_IGN);
        // The time zone configuration is global to the process. It is kept here and put back in
        // TearDown, so that a change made during one test doesn't reach the next.
        anterior_ = platform::fxutil::TimeZoneConf::Global();
    }
    void TearDown() override { platform::fxutil::TimeZoneConf::DefinirGlobal(anterior_); }

    // Runs the child to its crash point; true when it was killed.
    static bool Derrubar(teste::EmissaoAutoridade& e, const char* ponto) {
        // What a killed client leaves behind is read from a database that writes each commit.
        EXPECT_TRUE(testsupport::GravacaoForcada(e.b.Params()));
        const QString pfx = e.pasta.filePath(QStringLiteral("cliente.pfx"));
        QFile f(pfx);
        if (!f.open(QIODevice::WriteOnly) || f.write(e.acesso.pfx) < 0)
            return false;
        // Closing flushes the certificate to disk before the child, which gets only the path,
        // opens it.
        f.close();
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("BO_QUEDA_PONTO"), QString::fromLatin1(ponto));
        // Only the file name travels; the child builds the remaining connection parameters itself
        // with ParamsServidor.
        ambiente.insert(QStringLiteral("BO_QUEDA_BANCO"),
                        QFileInfo(e.b.Params().database).fileName());
        ambiente.insert(QStringLiteral("BO_QUEDA_ROTAS"), e.acesso.rotas);
        ambiente.insert(QStringLiteral("BO_QUEDA_PFX"), pfx);
        ambiente.insert(QStringLiteral("BO_QUEDA_CA"), e.acesso.caServidor);
        ambiente.insert(QStringLiteral("BO_QUEDA_PASTA"), e.acesso.pasta);
        filho.setProcessEnvironment(ambiente);
        filho.setProcessChannelMode(QProcess::MergedChannels);
        testsupport::SemArquivosHerdados(filho);
        // For "pedido" the parent does the killing: the authority's "aut" service is handling the
        // request, so it has arrived while the child has no answer yet. The process id is read
        // inside the callback because the child starts only afterwards.
        if (QByteArray(ponto) == "pedido")
            e.fake.AoProcessar([&filho](const std::string& servico) {
                if (servico == "aut")
                    ::kill(static_cast<pid_t>(filho.processId()), SIGKILL);
            });
        // Starts this same executable, with the filter letting only the child test run.
        filho.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
                    {QStringLiteral("--gtest_filter=EmissaoQuedaTest.Filho")});
        const bool terminou = filho.waitForStarted(-1) && filho.waitForFinished(180000);
        // The callback refers to filho, a local of this function, so it must be removed before the
        // function returns.
        e.fake.AoProcessar({});
        // Qt reports CrashExit for a process ended by a signal. A child that failed its checks
        // exits normally, and one that ran past the three minutes leaves terminou false; both
        // count as not killed.
        const bool morto = terminou && filho.exitStatus() == QProcess::CrashExit;
        EXPECT_TRUE(morto) << ponto << "\n" << filho.readAll().toStdString();
        e.AguardarLiberacao();
        return morto;
    }

    platform::fxutil::TimeZoneConf anterior_;
};

TEST_F(EmissaoQuedaServidor, CadaPontoDoEnvioSeResolvePelaConsulta) {
    for (const char* ponto : {"pre-envio", "pedido", "resposta", "arquivo", "dentro-da-autorizacao",
                              "depois-da-autorizacao"}) {
        SCOPED_TRACE(ponto);
        // Each point starts from its own note and authority, so nothing left by one crash helps or
        // disturbs the next.
        teste::EmissaoAutoridade e(testsupport::BancoTeste::Modo::Servidor, kDefinicao);
        if (!Derrubar(e, ponto))
            continue;
        // "Procurar XML assinado" when the archive holds an authorised XML the row lacks.
        const TNotaEnvioNFSaida d = e.Dados();
        // This is the state after "arquivo", for instance: the authorised file is in the archive
        // while the row still says 'A'. When there is no such file, the consultation below has to
        // settle the note alone.
        if (d.Situacao == QLatin1String("A") && !e.Arquivo().isEmpty()) {
            EXPECT_TRUE(e.Fluxo()->RecuperarXML(d));
        }
        e.Resolver();
        e.ConferirFechadaUmaVez();
        // Resolving a second time must change nothing; a repeated closing would show up in the
        // second check.
        e.Resolver();
        e.ConferirFechadaUmaVez();
    }
}

TEST_F(EmissaoQuedaServidor, CancelamentoMortoDepoisDo135ERegistradoUmaVezPelaConsulta) {
    teste::EmissaoAutoridade e(testsupport::BancoTeste::Modo::Servidor, kDefinicao);
    const TResultadoEnvioNFSaida r = e.Enviar(e.Fluxo());
    ASSERT_EQ(r.Estado, TEstadoEnvioNFSaida::eeConcluido) << r.Mensagem.toStdString();
    ASSERT_TRUE(Derrubar(e, "cancelamento"));
    EXPECT_EQ(e.fake.CancelamentosRegistrados(e.Chave()), 1);
    EXPECT_EQ(e.b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), QStringLiteral("E"));
    // The first consultation has to record the cancellation the child never wrote. The second
    // finds the note already in 'C' and must add no event, cash entry or stock movement.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(e.Consultar().Status, 101);
        EXPECT_EQ(e.b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), QStringLiteral("C"));
        EXPECT_EQ(e.Conta("select count(*) from TB_NFELETRONICA_EVENTO where TIPO = 'CANC'"), 1);
        // Entries are listed in the order they were made: the closing's C, then the reversal's D.
        // A second reversal would add a third entry to the text.
        EXPECT_EQ(e.b.Scalar("select list(CXA_TIPO || ' ' || CXA_VALOR, ';') from (select * "
                             "from TBCAIXA order by CXA_IDCAIXA)")
                      .toString(),
                  QStringLiteral("C 250.0000;D 250.0000"));
        EXPECT_EQ(e.Saldo(31), 10);
        EXPECT_EQ(e.Saldo(32), 10);
        // Counts can't be negative, so a sum of zero proves that each of the three tables is
        // empty.
        EXPECT_EQ(e.Conta("select count(*) from TBCONTAR") +
                      e.Conta("select count(*) from TBCARTAOCONTROLE") +
                      e.Conta("select count(*) from TBCHEQUERECEB"),
                  0);
    }
}

}  // namespace
}  // namespace invoicing
