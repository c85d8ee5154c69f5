/*
 * Refuses to store proposals without a supplier, and turns quantities into text for screens and
 * prints. TextoPedidoCotacao sends both quantity and package through FormatarQuantidadeCotacao,
 * which rounds to a scaled integer first and then works on whole digits.
 */
#include "purchasing/quotations/core/propostas_cotacao.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <cmath>

namespace purchasing {

void GravarPropostas(IRepositorioPropostas& Repositorio, const TPropostasCotacao& Original,
                     const TPropostasCotacao& Propostas) {
    if (Propostas.Fornecedores.isEmpty())
        throw framework::EArgumentException(mensagens_propostas::kSemFornecedor);
    Repositorio.Gravar(Original, Propostas);
}

QString FormatarQuantidadeCotacao(double Valor) {
    const bool negativo = Valor < 0;
    // Four decimals, halves away from zero, as the display mask rounds.
    const qint64 escalado = qint64(std::llround(std::fabs(Valor) * 10000.0));
    const qint64 inteiro = escalado / 10000;
    qint64 fracao = escalado % 10000;
    QString digitos = QString::number(inteiro);
    QString agrupado;
    for (int n = 0; n < digitos.size(); ++n) {
        // A dot goes in whenever the digits still to come are a multiple of three: 1234567 becomes
        // 1.234.567.
        if (n > 0 && (digitos.size() - n) % 3 == 0)
            agrupado += QLatin1Char('.');
        agrupado += digitos.at(n);
    }
    QString texto = agrupado;
    if (fracao != 0) {
        // The padding keeps leading zeros: 2.05 scales to 20500, its fraction 500 becomes 0500,
        // and trimming leaves 2,05.
        QString decimais = QStringLiteral("%1").arg(fracao, 4, 10, QLatin1Char('0'));
        while (decimais.endsWith(QLatin1Char('0')))
            decimais.chop(1);
        texto += QLatin1Char(',') + decimais;
    }
    // A tiny negative such as -0.00001 rounds to 0 and is written without a sign.
    return negativo && escalado != 0 ? QLatin1Char('-') + texto : texto;
}

double NumeroCotacao(const QVariant& Valor) {
    if (Valor.userType() == qMetaTypeId<platform::base::Currency>())
        return Valor.value<platform::base::Currency>().ToDouble();
    return Valor.toDouble();
}

QString TextoPedidoCotacao(double Quantidade, const QString& Unidade, double Embalagem) {
    QString texto = FormatarQuantidadeCotacao(Quantidade) + QLatin1Char(' ');
    if (Embalagem > 1)
        return texto + Unidade + QLatin1Char(' ') + FormatarQuantidadeCotacao(Embalagem);
    return texto + Unidade.trimmed();
}

}  // namespace purchasing
