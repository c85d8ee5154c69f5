#include "registrations/customers/core/cliente_importacao.h"

#include "registrations/customers/core/ficha_cliente.h"

#include <exception>

namespace registrations {

using framework::TConfirmacaoCadastro;
using namespace mensagens_importacao_cliente;

namespace {

const QString kExterior = QStringLiteral("EX");

QString TextoErro(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

}  // namespace

QString ValidarNomeCliente(const QString& Nome) {
    return Nome.trimmed().isEmpty() ? kNome : QString();
}

QString ValidarTelefoneCliente(const QString& Numero, const QString& Tipo) {
    QStringList linhas;
    if (Numero.trimmed().isEmpty())
        linhas << QStringLiteral("• Informe o telefone.");
    if (Tipo.trimmed().isEmpty())
        linhas << QStringLiteral("• Informe o tipo de telefone.");
    return linhas.join(QStringLiteral("\r\n"));
}

bool ExigeInscricaoEstadual(const QString& UF, const QString& TipoPessoa,
                            const QString& ProdutorRural, const QString& Inscricao) {
    return UF != kExterior &&
           (TipoPessoa == QLatin1String("J") || ProdutorRural == QLatin1String("S")) &&
           !Inscricao.trimmed().isEmpty();
}

bool ExigeDocumentoUnico(const QString& UF, const QString& ProdutorRural,
                         const QString& Documento) {
    return UF != kExterior && ProdutorRural == QLatin1String("N") &&
           !NormalizarDocumento(Documento).isEmpty();
}

TAcaoTelefoneImportado AcaoTelefoneImportado(const QString& TipoArmazenado,
                                             const QString& NumeroArmazenado,
                                             const QString& NumeroImportado) {
    if (TipoArmazenado != QLatin1String("R"))
        return TAcaoTelefoneImportado::atManter;
    if (!NumeroImportado.isEmpty() && NumeroArmazenado == NumeroImportado)
        return TAcaoTelefoneImportado::atManterLimpando;
    return TAcaoTelefoneImportado::atExcluir;
}

bool IncluirTelefoneImportado(const QString& NumeroImportado, bool JaMantido) {
    return !NumeroImportado.isEmpty() && !JaMantido;
}

void ImportarLinhasClientes(IImportacaoCliente& Importacao,
                            const QVector<TLinhaImportacaoCliente>& Linhas, bool Atualizar,
                            TResultadoImportacaoCliente& Resultado) {
    Resultado = {};
    bool confirmando = false;
    try {
        Importacao.IniciarImportacao();
        for (const TLinhaImportacaoCliente& linha : Linhas) {
            Resultado.LinhaErro = linha.Numero;
            int quantidade = 0;
            const int codigo = Importacao.LocalizarDocumentoImportado(
                NormalizarDocumento(linha.Dados.Documento), quantidade);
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
        confirmando = true;
        Importacao.ConfirmarImportacao();
        Resultado.Estado = TConfirmacaoCadastro::ccConfirmada;
    } catch (const std::exception& e) {
        Resultado.Mensagem = TextoErro(e);
        Resultado.Estado =
            confirmando ? TConfirmacaoCadastro::ccIndeterminada : TConfirmacaoCadastro::ccRejeitada;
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
