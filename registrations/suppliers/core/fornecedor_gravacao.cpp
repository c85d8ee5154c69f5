#include "registrations/suppliers/core/fornecedor_gravacao.h"

#include "registrations/customers/core/ficha_cliente.h"
#include "registrations/suppliers/core/gravacao_razao_social.h"

#include <exception>

namespace registrations {

using framework::TConfirmacaoCadastro;
using namespace mensagens_fornecedor;

namespace {

QString TextoErro(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

}  // namespace

QString NormalizarDocumentoFornecedor(const QString& Documento) {
    return NormalizarDocumento(Documento);
}

QString ExpressaoDocumentoFornecedor(const QString& Coluna) {
    return ExpressaoDocumentoNormalizado(Coluna);
}

void GravarFornecedor(IGravacaoFornecedor& Gravacao, const QString& RazaoSocial,
                      TResultadoGravacaoFornecedor& Resultado) {
    GravarComRazaoSocial(Gravacao, RazaoSocial, Resultado);
}

void ImportarFornecedores(IImportacaoFornecedor& Importacao,
                          const QVector<TLinhaImportacaoFornecedor>& Linhas, bool Atualizar,
                          TResultadoImportacaoFornecedor& Resultado) {
    Resultado = {};
    bool commitIniciado = false;
    try {
        Importacao.IniciarImportacao();
        for (const TLinhaImportacaoFornecedor& linha : Linhas) {
            Resultado.LinhaErro = linha.Numero;
            int quantidade = 0;
            const int codigo = Importacao.LocalizarDocumentoImportado(
                NormalizarDocumentoFornecedor(linha.Dados.Documento), quantidade);
            if (quantidade > 1)
                throw std::runtime_error(kChaveRepetida.toStdString());
            if (codigo < 1 || Atualizar) {
                Importacao.Importar(codigo < 1 ? 0 : codigo, linha.Dados);
                if (codigo < 1)
                    ++Resultado.Novos;
                else
                    ++Resultado.Atualizados;
            } else {
                ++Resultado.Ignorados;
            }
        }
        Resultado.LinhaErro = 0;
        commitIniciado = true;
        Importacao.ConfirmarImportacao();
        Resultado.Estado = TConfirmacaoCadastro::ccConfirmada;
    } catch (const std::exception& e) {
        Resultado.Mensagem = TextoErro(e);
        Resultado.Estado = commitIniciado ? TConfirmacaoCadastro::ccIndeterminada
                                          : TConfirmacaoCadastro::ccRejeitada;
        try {
            Importacao.ReverterImportacao();
        } catch (const std::exception& r) {
            Resultado.Estado = TConfirmacaoCadastro::ccIndeterminada;
            Resultado.Mensagem += kFalhaReverter + TextoErro(r);
        }
        if (Resultado.Estado == TConfirmacaoCadastro::ccIndeterminada)
            Resultado.Mensagem = kImportacaoIndeterminada + Resultado.Mensagem;
        Resultado.Novos = 0;
        Resultado.Atualizados = 0;
        Resultado.Ignorados = 0;
    }
}

}  // namespace registrations
