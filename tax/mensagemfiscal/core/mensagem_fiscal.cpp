/*
 * Supplies the two things the generic register needs to keep fiscal messages: the table, column
 * and generator names, and a validator that adds the length limit to the shared identification
 * check.
 */
#include "tax/mensagemfiscal/core/mensagem_fiscal.h"

namespace tax {

framework::TConfiguracaoGravacaoFireDAC ConfiguracaoMensagensFiscais() {
    framework::TConfiguracaoGravacaoFireDAC d;
    d.Titulo = QStringLiteral("Mensagens Fiscais");
    d.Tabela = "TBMENSAGEMNF";
    d.Chave = "MSG_IDMENSAGEMNF";
    d.Descricao = "MSG_MENSAGEM";
    d.Gerador = "GEN_TBMENSAGEMNF_ID";
    return d;
}

QString ValidarMensagemFiscal(framework::TIdentificacaoCadastro& Dados) {
    return framework::ValidarIdentificacao(Dados, false, kLimiteMensagemFiscal);
}

}  // namespace tax
