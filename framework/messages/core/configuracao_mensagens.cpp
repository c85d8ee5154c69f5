#include "framework/messages/core/configuracao_mensagens.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/redacao_diagnostico.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/app_log.h"

namespace framework {

namespace {

QString& VersaoPrograma() {
    static QString versao;
    return versao;
}

}  // namespace

QString CabecalhoDiagnostico() {
    QString rotina = TMensagemControl::Exibidor()->RotinaAtiva();
    if (rotina.isEmpty()) {
        rotina = QString::fromUtf8("Inicialização");
    }
    return QStringLiteral("Zidedurev: %1; MensagensVCL: %2; Rotina: %3")
        .arg(VersaoPrograma(), QStringLiteral("1.6.0"), rotina);
}

void RegistrarRespostaNoLog(const TRegistroMensagem& registro) {
    RegistrarLogInfo(QStringLiteral("Mensagem tipo %1, resposta %2: %3")
                         .arg(static_cast<int>(registro.Tipo))
                         .arg(registro.Resposta)
                         .arg(registro.Texto));
}

void InicializarMensagens() {
    VersaoPrograma() = DataExecutavel();
    TMensagemControl::SetAoPrepararDiagnostico(&RedigirDiagnostico);
    TMensagemControl::SetAoObterCabecalhoDiagnostico(&CabecalhoDiagnostico);
    TMensagemControl::SetIntervaloProgressoMs(50);
    TMensagemControl::ConfigurarHistorico(200);
    TMensagemControl::SetAoRegistrarHistorico(&RegistrarRespostaNoLog);
}

void ConfigurarTemaMensagens(TColor corFundo, TColor corTexto, const QString& fonte) {
    const TColor rgb = CorParaRGB(corFundo);
    const int r = static_cast<int>(rgb & 0xFF);
    const int g = static_cast<int>((rgb >> 8) & 0xFF);
    const int b = static_cast<int>((rgb >> 16) & 0xFF);
    TTemaMensagem tema = TTemaMensagem::Claro();
    if (r * 299 + g * 587 + b * 114 < 128000) {
        tema = TTemaMensagem::Escuro();
    }
    tema.Fundo = corFundo;
    tema.Texto = corTexto;
    tema.Fonte = fonte;
    TMensagemControl::SetTema(tema);
}

void IniciarSessaoMensagens(const QString& operador) {
    TMensagemControl::FecharNotificacoes();
    TMensagemControl::LimparHistorico();
    TMensagemControl::LimparPreferencias();
    TMensagemControl::SetOperador(operador);
}

void FinalizarMensagens() {
    TMensagemControl::FecharNotificacoes();
    TMensagemControl::ConfigurarHistorico(0);
    TMensagemControl::SetIntervaloProgressoMs(0);
    TMensagemControl::LimparPreferencias();
    TMensagemControl::SetOperador(QString());
    TMensagemControl::SetTema(TTemaMensagem());
    TMensagemControl::SetAoRegistrarHistorico({});
    TMensagemControl::SetAoObterCabecalhoDiagnostico({});
    TMensagemControl::SetAoPrepararDiagnostico({});
}

}  // namespace framework
