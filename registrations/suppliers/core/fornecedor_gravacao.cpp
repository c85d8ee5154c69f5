/*
 * Gives suppliers their own names for the document, saving and import rules shared with other
 * registrations. Each function passes its arguments straight on and adds no rule, so a change in
 * the shared code reaches suppliers too.
 */
#include "registrations/suppliers/core/fornecedor_gravacao.h"

#include "registrations/customers/core/ficha_cliente.h"
#include "registrations/customers/core/importacao_cadastros.h"
#include "registrations/suppliers/core/gravacao_razao_social.h"

namespace registrations {

QString NormalizarDocumentoFornecedor(const QString& Documento) {
    return NormalizarDocumento(Documento);
}

QString ExpressaoDocumentoFornecedor(const QString& Coluna) {
    return ExpressaoDocumentoNormalizado(Coluna);
}

void GravarFornecedor(IGravacaoFornecedor& Gravacao, const QString& RazaoSocial,
                      TResultadoGravacaoFornecedor& Resultado) {
    // A legal name of blanks alone counts as missing: Gravar is not called.
    GravarComRazaoSocial(Gravacao, RazaoSocial, Resultado);
}

void ImportarFornecedores(IImportacaoFornecedor& Importacao,
                          const QVector<TLinhaImportacaoFornecedor>& Linhas, bool Atualizar,
                          TResultadoImportacaoFornecedor& Resultado) {
    ImportarCadastros(Importacao, Linhas, Atualizar, Resultado);
}

}  // namespace registrations
