#include "tools/utilities/core/mensagem_erro.h"

#include "framework/messages/core/mensagem_control.h"

namespace tools::utilities {

void MostrarErro(const QString& titulo, const QString& mensagem) {
    using namespace framework;
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmErro, titulo, mensagem);
    m.AdicionarBotao(TBotaoMensagem::Criar(QStringLiteral("OK"), mrOk, true, true));
    TMensagemControl::ShowMensagem(m);
}

}  // namespace tools::utilities
