/*
 * Measures text with the report engine to divide it between two memos, and turns item data into
 * strings by the component's options. DividirDadosAdicionais settles the memo style first, because
 * DividirTexto must measure with the very style the memo later prints with. The functions keep no
 * state: results come back as structs, strings or reference parameters. Box sizes arrive in layout
 * units and go through Mm before they are compared with a measured size.
 */
#include "dfe/nfe/danfe/core/danfe_retrato.h"

#include <algorithm>
#include <vector>

#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "dfe/nfe/model/core/nfe.h"
#include "platform/report/report_engine.h"

// The portrait's text rules the other layouts also follow: the additional data split between
// page 1 and the continuation, and an item's unit, quantity, unit value and separate
// additional information.

namespace dfe::nfe {

using platform::report::TextStyle;

void TfrlDANFeRLRetrato::DividirTexto(const QString& texto, const TextStyle& fonte, double largura,
                                      double altura, QString& cabe, QString& resto) {
    // The small slack keeps a text exactly as high as the box from being refused by floating-point
    // rounding.
    const auto cabeInteiro = [&](const QString& t) {
        return platform::report::MeasureTextHeight(fonte, Mm(largura), t) <= Mm(altura) + 1e-6;
    };
    // The candidate cuts: every blank or line break. A word wider than the memo cannot print
    // whole, so no prefix reaching it fits: the cuts stop before the first such word.
    std::vector<qsizetype> cortes;
    qsizetype limite = texto.size();
    qsizetype inicio = 0;
    // The loop goes one step past the end, where a made-up blank closes the last word so that its
    // width is checked too. No cut is recorded there: "AB CD" yields the single cut 2.
    for (qsizetype i = 0; i <= texto.size(); ++i) {
        const bool fim = i == texto.size();
        const QChar c = fim ? QChar(' ') : texto.at(i);
        if (c != ' ' && c != '\r' && c != '\n') {
            continue;
        }
        if (i > inicio && platform::report::MeasureTextWidth(fonte, texto.mid(inicio, i - inicio)) >
                              Mm(largura)) {
            limite = inicio;
            break;
        }
        if (!fim) {
            cortes.push_back(i);
        }
        inicio = i + 1;
    }
    // Height alone is not enough here: a text holding a word wider than the memo is divided even
    // if its measured height would fit.
    if (texto.isEmpty() || (limite == texto.size() && cabeInteiro(texto))) {
        cabe = texto;
        resto.clear();
        return;
    }
    while (!cortes.empty() && cortes.back() >= limite) {
        cortes.pop_back();
    }
    // Binary search for the longest prefix that fits, which relies on the height not shrinking as
    // the prefix grows. With 7 cuts the first try is cut 3; if it fits, the search goes on in 4 to
    // 6, otherwise in 0 to 2.
    qsizetype lo = 0, hi = static_cast<qsizetype>(cortes.size()) - 1, melhor = -1;
    while (lo <= hi) {
        const qsizetype meio = (lo + hi) / 2;
        if (cabeInteiro(texto.left(cortes[static_cast<size_t>(meio)]))) {
            melhor = meio;
            lo = meio + 1;
        } else {
            hi = meio - 1;
        }
    }
    // There is no cut, or even the shortest prefix is too high, so the whole text moves on.
    if (melhor < 0) {
        cabe.clear();
        resto = texto;
        return;
    }
    // The character at the cut is dropped together with line breaks right after it, so the rest
    // does not open with an empty line: "AB\r\nCD" cut at 2 gives "AB" and "CD".
    const qsizetype p = cortes[static_cast<size_t>(melhor)];
    cabe = texto.left(p);
    resto = texto.mid(p + 1);
    while (resto.startsWith('\n') || resto.startsWith('\r')) {
        resto.remove(0, 1);
    }
}

TfrlDANFeRLRetrato::DadosAdicionais TfrlDANFeRLRetrato::DividirDadosAdicionais(
    const TFxNFeDANFeRL& d, const TNFe& n, double largura, double alturaMinima) {
    const QString dados = d.ManterInformacoesDadosAdicionais(n);
    DadosAdicionais a;
    // The Arial setting also ends in Times New Roman here, unlike in FamiliaFonte.
    a.memo.family = d.Fonte.Nome == TNomeFonte::nfCourierNew ? QStringLiteral("Courier New")
                                                             : QStringLiteral("Times New Roman");
    a.memo.pointSize = d.Fonte.TamanhoFonteInformacoesComplementares;
    a.memo.wordWrap = true;
    a.altura = alturaMinima;
    // When expanding, the memo takes the whole text and continuacao stays empty. With a minimum of
    // 60 units, a text measuring 75 gives 77, while one measuring 50 keeps 60.
    if (d.ExpandirDadosAdicionaisAuto) {
        a.primeira = dados;
        a.altura =
            std::max(alturaMinima,
                     Unidades(platform::report::MeasureTextHeight(a.memo, Mm(largura), dados)) + 2);
    } else {
        DividirTexto(dados, a.memo, largura, alturaMinima, a.primeira, a.continuacao);
    }
    return a;
}

TfrlDANFeRLRetrato::UnidadeItem TfrlDANFeRLRetrato::UnidadeDoItem(const TFxNFeDANFeRL& d,
                                                                  const TProd& p) {
    UnidadeItem u;
    if (d.ImprimeValor == TImprimirUnidQtdeValor::iuTributavel) {
        u.un = p.uTrib;
        u.qt = d.FormatarQuantidade(p.qTrib.ToDouble(), true);
        u.vun = d.FormatarValorUnitario(p.vUnTrib);
    } else if (d.ImprimeValor == TImprimirUnidQtdeValor::iuComercialETributavel &&
               p.uCom != p.uTrib) {
        u.un = d.ManterUnidades(p.uCom, p.uTrib);
        u.qt = d.ManterQuantidades(p.qCom.ToDouble(), p.qTrib.ToDouble());
        u.vun = d.ManterValoresUnitarios(p.vUnCom, p.vUnTrib);
    } else {
        u.un = p.uCom;
        u.qt = d.FormatarQuantidade(p.qCom.ToDouble(), true);
        u.vun = d.FormatarValorUnitario(p.vUnCom);
    }
    return u;
}

QString TfrlDANFeRLRetrato::InfAdProdSeparada(const TFxNFeDANFeRL& d, const QString& infAdProd) {
    QString infAd;
    if (d.ExibeInforAdicProduto == TinfAdcProd::infSeparadamente) {
        infAd = infAdProd.trimmed();
        const QString q = d.CaractereQuebraDeLinha();
        // The guard matters because QString::replace with an empty search string inserts the
        // replacement around every character. With ";" as the mark, " a;b " becomes "a" and "b" on
        // two lines.
        if (!q.isEmpty())
            infAd.replace(q, QStringLiteral("\r\n"));
    }
    return infAd;
}

}  // namespace dfe::nfe
