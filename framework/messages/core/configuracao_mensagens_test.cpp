#include "framework/messages/core/configuracao_mensagens.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "framework/testing/servico_teste.h"
#include "framework/startup/core/app_info.h"
#include "platform/log/log_writer.h"

namespace framework {
namespace {

using platform::log::LogWriter;

// The program's set-up with the log writer pointed at a temporary folder.
class ConfiguracaoMensagensTest : public ServicoMensagensTest {
protected:
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        anterior_ = LogWriter::Global().Options();
        platform::log::LogWriterOptions opcoes = anterior_;
        opcoes.folder = dir_.path() + "/LOG/";
        LogWriter::Global().Reconfigure(opcoes);
        InicializarMensagens();
    }
    void TearDown() override {
        FinalizarMensagens();
        LogWriter::Global().Reconfigure(anterior_);
        ServicoMensagensTest::TearDown();
    }
    QString Log() const {
        LogWriter::Global().Flush();
        QFile f(LogWriter::Global().CurrentFile());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir dir_;
    platform::log::LogWriterOptions anterior_;
};

TEST_F(ConfiguracaoMensagensTest, EveryHistoryEntryReachesTheLogRedacted) {
    TMensagemControl::ShowFalhaOperacao("Falha no envio", "Servidor recusou", "",
                                        "senha: Segredo123 cliente 12345678000195", "NFE.ENVIO");
    const QList<TRegistroMensagem> h = TMensagemControl::Historico();
    ASSERT_EQ(h.size(), 1);
    EXPECT_TRUE(h[0].Texto.contains("senha: [omitido]"));
    EXPECT_TRUE(h[0].Texto.contains("[identificador omitido]"));
    const QString log = Log();
    EXPECT_TRUE(log.contains("Mensagem tipo 2, resposta 1: Falha no envio")) << log.toStdString();
    EXPECT_FALSE(log.contains("Segredo123")) << log.toStdString();
    EXPECT_FALSE(log.contains("12345678000195"));
}

TEST_F(ConfiguracaoMensagensTest, SupportCopyHeaderNamesVersionLibraryAndScreen) {
    janelas_->Rotina = "TfrmClienteManutencao";
    TMensagemControl::CopiarDiagnostico("Texto para ana@x.com.br");
    ASSERT_EQ(janelas_->Copias.size(), 1);
    EXPECT_EQ(janelas_->Copias[0],
              QString("Zidedurev: %1; MensagensVCL: 1.6.0; Rotina: TfrmClienteManutencao\r\n\r\n"
                      "Texto para [email omitido]")
                  .arg(DataExecutavel()));
    janelas_->Rotina.clear();
    EXPECT_TRUE(CabecalhoDiagnostico().endsWith(QString::fromUtf8("Rotina: Inicialização")));
}

TEST_F(ConfiguracaoMensagensTest, ThemeFollowsTheBrightnessOfTheMainWindow) {
    ConfigurarTemaMensagens(RGB(30, 30, 30), RGB(250, 250, 250), "Tahoma");
    TTemaMensagem t = TMensagemControl::Tema();
    EXPECT_EQ(t.Botao, TTemaMensagem::Escuro().Botao);
    EXPECT_EQ(t.Fundo, RGB(30, 30, 30));
    EXPECT_EQ(t.Fonte, "Tahoma");
    ConfigurarTemaMensagens(clBtnFace, clWindowText, "Segoe UI");
    t = TMensagemControl::Tema();
    EXPECT_EQ(t.Botao, TTemaMensagem::Claro().Botao);
    EXPECT_EQ(t.Fundo, clBtnFace);
    EXPECT_TRUE(t.Ativo);
}

TEST_F(ConfiguracaoMensagensTest, EachLoginStartsCleanAndExitStopsRecording) {
    IniciarSessaoMensagens("ANA");
    TMensagemControl::ShowAviso("a", "b");
    IniciarSessaoMensagens("BETO");
    EXPECT_TRUE(TMensagemControl::Historico().isEmpty());
    EXPECT_EQ(janelas_->FechamentosNotificacoes, 2);
    TMensagemControl::ShowAviso("a", "b");
    EXPECT_EQ(janelas_->Dialogos.last().Contexto, "Operador BETO");
    FinalizarMensagens();
    TMensagemControl::ShowAviso("a", "b");
    EXPECT_TRUE(TMensagemControl::Historico().isEmpty());
    EXPECT_TRUE(janelas_->Dialogos.last().Contexto.isEmpty());
    EXPECT_FALSE(TMensagemControl::Tema().Ativo);
    EXPECT_EQ(TMensagemControl::IntervaloProgressoMs(), 0u);
}

}  // namespace
}  // namespace framework
