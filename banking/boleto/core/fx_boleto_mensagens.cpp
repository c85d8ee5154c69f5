// The standard instruction lines that the slip layouts print for a title.
#include <cmath>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/campos_cnab.h"
#include "platform/fxutil/arredondamento.h"

namespace banking {

namespace {

QString FormatarNumero(Currency valor) {
    return FormatarValorMilhar(valor);
}

// Goes through Currency first, so interest and fine values held as double are formatted by the
// same routine as the amounts.
QString FormatarNumero(double valor) {
    return FormatarNumero(Currency::FromDoubleBankers(valor));
}

QString Moeda(Currency valor) {
    return QStringLiteral("R$ ") + FormatarNumero(valor);
}

QString Data(TDateTime data) {
    return FormatarDataCnab(data, QStringLiteral("dd/mm/yyyy"));
}

// Words a deadline in one of two ways. For diUteis it uses the count in dias, raised to at least
// 1, so 0 reads "1º dia útil"; data is then not used. For other types it ignores dias and counts
// the days from vencimento to data: 17/03 against a due date of 07/03 gives 10.
QString MensagemPrazo(TFxTipoDiasIntrucao tipo, int dias, TDateTime data, TDateTime vencimento,
                      const QString& verbo) {
    if (tipo == diUteis) {
        return verbo + QStringLiteral(" no ") + QString::number(std::max(dias, 1)) +
               QStringLiteral("º dia útil após o vencimento");
    }
    return verbo + QStringLiteral(" em ") + QString::number(DiasEntre(data, vencimento)) +
           QStringLiteral(" dias corridos após o vencimento");
}

// Builds the line of one discount, or an empty text when the type needs a date or an amount that
// is not there. The caller appends the result either way.
QString MensagemDesconto(const TFxTitulo& t, TFxTipoDesconto tipo, Currency valor, TDateTime data) {
    Currency quantia = valor;
    if (tipo == tdPercentualAteDataInformada || tipo == tdPercentualSobreValorNominalDiaCorrido ||
        tipo == tdPercentualSobreValorNominalDiaUtil) {
        // For the percentage types valor is a rate: 10 on a document of 1.500,00 gives 10 * 1500 /
        // 100 = 150,00, rounded to cents. The remaining types already carry an amount.
        quantia = platform::fxutil::ArredondarAbnt(valor * t.ValorDocumento() / 100, 2);
    }
    const QString conceder = QStringLiteral("Conceder desconto de ") + Moeda(quantia);
    const QString ate = QStringLiteral(" para pagamento até ") + Data(data);
    switch (tipo) {
        // This type still yields a line: up to the date when there is one, otherwise per day of
        // anticipation if the amount is positive.
        case tdNaoConcederDesconto:
            if (data > 0) {
                return conceder + ate;
            }
            return quantia > Currency()
                       ? conceder + QStringLiteral(" por dia de antecipaçao corrido.")
                       : QString();
        case tdValorFixoAteDataInformada:
        case tdPercentualAteDataInformada:
            // These types are tied to a date, so without one the line stays empty.
            return data > 0 ? conceder + ate : QString();
        case tdValorAntecipacaoDiaCorrido:
        case tdPercentualSobreValorNominalDiaCorrido:
            return conceder + QStringLiteral(" por dia de antecipaçao corrido.");
        case tdValorAntecipacaoDiaUtil:
        case tdPercentualSobreValorNominalDiaUtil:
            return conceder + QStringLiteral(" por dia de antecipaçao útil.");
        default:
            return {};
    }
}

QString MensagemJuros(const TFxTitulo& t) {
    TFxCodigoJuros codigo = t.CodigoMoraJuros;
    // The text code is consulted just when CodigoMoraJuros says exempt but a positive value is
    // present. An explicit CodigoMoraJuros therefore wins over CodigoMora. With "2" and 0.33 the
    // line reads " 0,33% ao mês".
    if (!t.CodigoMora().isEmpty() && codigo == cjIsento && t.ValorMoraJuros > 0) {
        const QString& m = t.CodigoMora();
        if (m == QLatin1String("1") || m == QLatin1String("A")) {
            codigo = cjValorDia;
        } else if (m == QLatin1String("B")) {
            codigo = cjTaxaDiaria;
        } else if (m == QLatin1String("2") || m == QLatin1String("C")) {
            codigo = cjTaxaMensal;
        }
    }
    const QString valor = FormatarNumero(t.ValorMoraJuros);
    QString taxa;
    switch (codigo) {
        case cjValorDia:
            taxa = QStringLiteral("R$ ") + valor + QStringLiteral(" por dia");
            break;
        case cjTaxaMensal:
            taxa = QStringLiteral(" ") + valor + QStringLiteral("% ao mês");
            break;
        case cjValorMensal:
            taxa = QStringLiteral("R$ ") + valor + QStringLiteral(" por mês");
            break;
        case cjTaxaDiaria:
            taxa = QStringLiteral(" ") + valor + QStringLiteral("% ao dia");
            break;
        default:
            break;
    }
    QString inicio;
    if (t.DataMoraJuros == 0) {
        inicio.clear();
    } else if (t.DataMoraJuros == t.Vencimento()) {
        inicio = QStringLiteral("após o vencimento");
    } else {
        inicio = QStringLiteral("a partir de ") + Data(t.DataMoraJuros);
    }
    // The two-argument arg fills both markers in one pass, so a percent sign inside taxa is not
    // taken for a marker.
    return QStringLiteral("Cobrar juros de %1 de atraso para pagamento %2.").arg(taxa, inicio);
}

QString MensagemMulta(const TFxTitulo& t) {
    // A date counts just when it is later than the due date; no date, the due date itself or an
    // earlier one all read "após o vencimento".
    const QString inicio = t.DataMulta != 0 && t.DataMulta > t.Vencimento()
                               ? QStringLiteral("a partir de ") + Data(t.DataMulta)
                               : QStringLiteral("após o vencimento");
    // PercentualMulta holds an amount in reais when MultaValorFixo is set and a rate otherwise: 2
    // prints as "R$ 2,00" or as "2,00%".
    const QString valor =
        FormatarNumero(Currency::FromDoubleBankers(t.PercentualMulta).RoundHalfAwayFromZero(4));
    if (t.MultaValorFixo) {
        return QStringLiteral("Cobrar multa de R$ %1 para pagamento %2.").arg(valor, inicio);
    }
    return QStringLiteral("Cobrar multa de %1%  para pagamento %2.").arg(valor, inicio);
}

}  // namespace

// Appends to the caller's list without clearing it, in a fixed order: protest, negative listing,
// abatement, discounts, interest, fine and payment limit. A date of 0 means not set, and a zero
// value leaves its line out.
void TFxBoleto::AdicionarMensagensPadroes(const TFxTitulo& t, QStringList& mensagens) const {
    if (!ImprimirMensagemPadrao) {
        return;
    }
    if (t.DataProtesto() != 0) {
        mensagens.append(MensagemPrazo(t.TipoDiasProtesto, t.DiasDeProtesto, t.DataProtesto(),
                                       t.Vencimento(), QStringLiteral("Protestar")));
    }
    if (t.DataNegativacao != 0) {
        mensagens.append(MensagemPrazo(t.TipoDiasNegativacao, t.DiasDeNegativacao,
                                       t.DataNegativacao, t.Vencimento(),
                                       QStringLiteral("Negativar")));
    }
    if (!t.ValorAbatimento.IsZero()) {
        QString m = QStringLiteral("Conceder abatimento de ") + Moeda(t.ValorAbatimento);
        if (t.DataAbatimento != 0) {
            m += QStringLiteral(" para pagamento ate ") + Data(t.DataAbatimento);
        }
        mensagens.append(m);
    }
    // The first discount decides for the three: when it is zero the others are not looked at.
    // Otherwise exactly three entries are added, empty ones included, so the lines after them move
    // down by three.
    if (!t.ValorDesconto.IsZero()) {
        mensagens.append(MensagemDesconto(t, t.TipoDesconto, t.ValorDesconto, t.DataDesconto));
        mensagens.append(MensagemDesconto(t, t.TipoDesconto2, t.ValorDesconto2, t.DataDesconto2));
        mensagens.append(MensagemDesconto(t, t.TipoDesconto3, t.ValorDesconto3, t.DataDesconto3));
    }
    if (t.ValorMoraJuros != 0) {
        mensagens.append(MensagemJuros(t));
    }
    if (t.PercentualMulta != 0) {
        mensagens.append(MensagemMulta(t));
    }
    if (t.DataLimitePagto != 0) {
        // A limit of 30/03 for a due date of 10/03 prints 20 days; a limit on or before the due
        // date uses the fixed sentence.
        mensagens.append(t.DataLimitePagto > t.Vencimento()
                             ? QStringLiteral("Não Receber após ") +
                                   QString::number(DiasEntre(t.DataLimitePagto, t.Vencimento())) +
                                   QStringLiteral(" dias do vencimento.")
                             : QStringLiteral("Não Receber após o Vencimento."));
    }
}

}  // namespace banking
