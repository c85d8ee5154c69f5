/*
 * Builds the tear-off receipt stubs of the DACTE and the dashed divider, each as a function that
 * returns one finished band and keeps no state. Coordinates are design units: the drawing helpers
 * of TDesenhoDACTe take them raw, while band heights and the key barcode go through g.U first. The
 * four stubs share one declaration text and give their main elements names. The two A4 stubs that
 * show a number get it already formatted, whereas the A5 stub formats it itself; where a stub goes
 * on the page is up to the caller.
 */
#include "transport/cte/library/dacte/core/canhotos_dacte.h"

#include <algorithm>

#include "dfe/report/core/codigo_barras_chave.h"
#include "dfe/util/core/dfe_util.h"
#include "transport/cte/library/dacte/core/formatos_dacte.h"
#include "transport/cte/library/model/core/cte.h"

namespace transport::cte {

// The first dash is added on its own since it carries the band's name; the loop adds the rest
// unnamed. Dashes are 4 units long with gaps of 4, so they start at 0, 8, 16 and so on, halfway
// down the 12-unit band.
Band DivisaoRecibo(const TDesenhoDACTe& g) {
    Band b;
    b.height = g.U(12);
    b.Add(g.Linha(0, 6, 4, 6).Named(QStringLiteral("rlb_DivisaoRecibo")));
    for (double x = 8; x < kLarguraDACTe; x += 8) {
        // The cap keeps a dash that starts less than 4 units from the right edge from running past
        // the page width.
        b.Add(g.Linha(x, 6, std::min(x + 4, kLarguraDACTe), 6));
    }
    return b;
}

namespace {

const QString kDeclaracao = QStringLiteral(
    "DECLARO QUE RECEBI OS VOLUMES DESTE CONHECIMENTO EM PERFEITO ESTADO PELO QUE DOU POR "
    "CUMPRIDO O PRESENTE CONTRATO DE TRANSPORTE");

}  // namespace

// The standard stub: the declaration, the receiver's boxes and the document's number.
Band CanhotoPadrao(const TDesenhoDACTe& g, const TCTe& c, const QString& numero) {
    Band b;
    // Columns split at x 200, 420 and 600 and rows at y 22 and 47. The captions sit 2 or 3 units
    // inside these lines, so moving a line means moving its captions too.
    b.height = g.U(72);
    // Open at the bottom.
    b.Add(g.Linha(0, 0, kLarguraDACTe, 0).Named(QStringLiteral("rlb_01_Recibo")));
    b.Add(g.Linha(0, 0, 0, 72));
    b.Add(g.Linha(kLarguraDACTe, 0, kLarguraDACTe, 72));
    b.Add(g.Texto(4, 3, 590, 18, kDeclaracao, TDesenhoDACTe::Memo(6))
              .Named(QStringLiteral("declaracao")));
    b.Add(g.Linha(0, 22, 600, 22));
    // The middle row line is drawn in two pieces, 0 to 200 and 420 to 600, which leaves the
    // signature box between them undivided from 22 to 72.
    b.Add(g.Linha(0, 47, 200, 47));
    b.Add(g.Linha(420, 47, 600, 47));
    b.Add(g.Linha(200, 22, 200, 72));
    b.Add(g.Linha(420, 22, 420, 72));
    b.Add(g.Linha(600, 0, 600, 72));
    b.Add(g.Texto(3, 24, 190, 8, QStringLiteral("NOME"), TDesenhoDACTe::Fonte(5.5)));
    b.Add(g.Texto(3, 49, 190, 8, QStringLiteral("RG"), TDesenhoDACTe::Fonte(5.5)));
    b.Add(g.Texto(203, 24, 214, 8, QStringLiteral("ASSINATURA / CARIMBO"),
                  TDesenhoDACTe::Fonte(5.5, false, HAlign::Center)));
    // Blank date and time to be filled in by hand; the same text serves arrival and departure.
    const QString branco = QStringLiteral("__/__/__    __:__");
    b.Add(g.Texto(423, 24, 174, 8, QStringLiteral("CHEGADA DATA/HORA"), TDesenhoDACTe::Fonte(5.5)));
    b.Add(g.Texto(423, 34, 174, 11, branco, TDesenhoDACTe::Fonte(7, false, HAlign::Center)));
    b.Add(g.Texto(423, 49, 174, 8, QStringLiteral("SAÍDA DATA/HORA"), TDesenhoDACTe::Fonte(5.5)));
    b.Add(g.Texto(423, 59, 174, 11, branco, TDesenhoDACTe::Fonte(7, false, HAlign::Center)));
    // Model 67 alone prints CT-E OS; any other value falls back to CT-E.
    const bool os = c.ide().modelo == 67;
    b.Add(g.Texto(602, 4, 137, 14, os ? QStringLiteral("CT-E OS") : QStringLiteral("CT-E"),
                  TDesenhoDACTe::Fonte(10, true, HAlign::Center))
              .Named(QStringLiteral("reciboModelo")));
    b.Add(g.Texto(602, 24, 137, 13, QStringLiteral("N. ") + numero,
                  TDesenhoDACTe::Fonte(8, true, HAlign::Center))
              .Named(QStringLiteral("reciboNumero")));
    b.Add(g.Texto(602, 44, 137, 13, QStringLiteral("SÉRIE: ") + QString::number(c.ide().serie),
                  TDesenhoDACTe::Fonte(8, true, HAlign::Center))
              .Named(QStringLiteral("reciboSerie")));
    return b;
}

// The barcode stub: the declaration and the receipt boxes at the left, the number and the key
// barcode at the right; with the summary the lower part moves down by one line's room.
Band CanhotoBarra(const TDesenhoDACTe& g, const TCTe& c, const QString& numero, bool resumo) {
    Band b;
    // The lower positions hang on these two values. Without the summary the height is 65 and the
    // dividing line lies at 24; with it they become 85 and 44, so the receipt boxes keep 41 units
    // of height either way.
    const double altura = resumo ? 85 : 65;
    const double desce = resumo ? 20 : 0;
    const double linha = 24 + desce;
    const double meio = 370;
    b.height = g.U(altura);
    b.Add(g.Caixa(0, 0, kLarguraDACTe, altura).Named(QStringLiteral("rlb_01_ReciboBarra")));
    b.Add(g.Texto(4, 3, meio - 8, 18, kDeclaracao, TDesenhoDACTe::Memo(6))
              .Named(QStringLiteral("declaracao")));
    b.Add(g.Linha(0, linha, meio, linha).Named(QStringLiteral("reciboBarraLinha")));
    b.Add(g.Texto(3, linha + 2, 110, 8, QStringLiteral("DATA DE RECEBIMENTO"),
                  TDesenhoDACTe::Fonte(5.5)));
    b.Add(g.Linha(115, linha, 115, altura));
    b.Add(g.Texto(118, linha + 2, meio - 122, 8,
                  QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"),
                  TDesenhoDACTe::Fonte(5.5)));
    b.Add(g.Linha(meio, 0, meio, altura));
    // With the summary the 14-unit number line is centred in the upper part: 44 / 2 - 7 = 15, so
    // it spans 15 to 29 of 44. Without it the line runs from 3 to 17 and clears the barcode, which
    // starts at 20.
    const double yNumero = resumo ? linha / 2 - 7 : 3;
    b.Add(g.Texto(meio + 4, yNumero, 40, 14, QStringLiteral("CT-e"), TDesenhoDACTe::Fonte(9, true))
              .Named(QStringLiteral("reciboBarraModelo")));
    b.Add(g.Texto(meio + 44, yNumero, 170, 14, numero, TDesenhoDACTe::Fonte(9, true))
              .Named(QStringLiteral("reciboBarraNumero")));
    b.Add(g.Texto(meio + 214, yNumero, 150, 14,
                  QStringLiteral("SÉRIE ") + QString::number(c.ide().serie),
                  TDesenhoDACTe::Fonte(9))
              .Named(QStringLiteral("reciboBarraSerie")));
    // The barcode helper takes converted measures, unlike g.Texto and g.Linha, hence the g.U
    // around each one. It ends 5 units above the bottom edge in both cases: 20 + 40 = 60 of 65, or
    // 40 + 40 = 80 of 85.
    b.Add(dfe::CodigoBarrasChave(g.U(meio + 6), g.U(20 + desce), g.U(kLarguraDACTe - meio - 12),
                                 g.U(40), dfe::util::ExtrairChaveDoId(c.infCTe().Id))
              .Named(QStringLiteral("reciboBarraCodigo")));
    return b;
}

// The air stub: the declaration, the carriage terms of the aeronautics code and the two
// signature areas.
Band CanhotoAereo(const TDesenhoDACTe& g) {
    // Takes no document because nothing here depends on one: the stub is fixed text and lines to
    // write on.
    Band b;
    b.height = g.U(116);
    b.Add(g.Caixa(0, 0, kLarguraDACTe, 116).Named(QStringLiteral("rlb_01_Recibo_Aereo")));
    b.Add(g.Texto(4, 2, kLarguraDACTe - 8, 10, kDeclaracao, TDesenhoDACTe::Memo(6))
              .Named(QStringLiteral("declaracaoAereo")));
    b.Add(
        g.Texto(4, 12, kLarguraDACTe - 8, 34,
                QStringLiteral(
                    "O Transporte coberto por este conhecimento se rege pelo código Brasileiro de "
                    "Aeronáutica (Lei 7.565 de 19/12/1986), especificamente pelas regras relativas "
                    "a responsabilidade Civil prevista nos artigos 193, 241, 244, 262 e 264, de "
                    "cujo teor o Expedidor / Remetente declara concordar e ter plena ciência. O "
                    "Expedidor / Remetente aceita como corretas todas as especificações impressas, "
                    "manuscritas, datilografadas ou carimbadas neste conhecimento, certificando "
                    "que os artigos perigosos descritos pela regulamentação da I.C.A.O. foram "
                    "devidamente informados e acondicionados para transporte Aéreo."),
                TDesenhoDACTe::Memo(5.5))
            .Named(QStringLiteral("termoAereo")));
    b.Add(g.Linha(0, 48, kLarguraDACTe, 48));
    const double meio = kLarguraDACTe / 2;
    b.Add(g.Linha(meio, 48, meio, 116));
    // The same block is drawn twice, at x 0 and at the middle. The 0.0 has to stay a double, as
    // the elements of the braced list must share one pair type.
    for (const auto& [x, titulo] : {std::pair{0.0, QStringLiteral("EXPEDIDOR / REMETENTE")},
                                    std::pair{meio, QStringLiteral("DESTINATÁRIO / RECEBEDOR")}}) {
        b.Add(g.Texto(x + 3, 50, meio - 6, 9, titulo,
                      TDesenhoDACTe::Fonte(6.5, true, HAlign::Center)));
        // Four fields 13.5 units apart start at 61, 74.5, 88 and 101.5. The last writing line
        // falls at 110.5, inside the 116-unit box; a fifth field would need a taller band.
        double y = 61;
        for (const QString& campo : {QStringLiteral("NOME"), QStringLiteral("RG"),
                                     QStringLiteral("DATA / HORA"), QStringLiteral("ASSINATURA")}) {
            b.Add(g.Texto(x + 3, y, 70, 8, campo, TDesenhoDACTe::Fonte(5.5)));
            b.Add(g.Linha(x + 60, y + 9, x + meio - 6, y + 9));
            y += 13.5;
        }
    }
    return b;
}

}  // namespace transport::cte

namespace transport::cte {

// Unlike in the A4 stubs, the height comes from the caller and the rows are derived from it. The
// series text ends at y 38, so the box needs at least that much: an altura of 38 for the bottom
// stub and 46 for the top one.
Band CanhotoA5(const TDesenhoDACTe& g, const TCTe& c, bool rodape, double altura) {
    Band b;
    b.height = g.U(altura);
    const double corpo = rodape ? altura : altura - 8;  // the top stub keeps room for the cut
    const double w = kLarguraDACTe;
    b.Add(g.Caixa(0, 0, w, corpo)
              .Named(rodape ? QStringLiteral("rlb_18_Recibo") : QStringLiteral("rlb_01_Recibo")));
    b.Add(g.Texto(3, 2, 590, 9, kDeclaracao, TDesenhoDACTe::Memo(5.5))
              .Named(QStringLiteral("declaracao")));
    // Splits what lies under the declaration into two equal rows. With an altura of 60 the top
    // stub has a corpo of 52 and y2 = 12 + 20 = 32, while the bottom stub has y2 = 12 + 24 = 36.
    const double y1 = 12, y2 = y1 + (corpo - y1) / 2;
    b.Add(g.Linha(0, y1, 600, y1));
    b.Add(g.Linha(0, y2, 200, y2));
    b.Add(g.Linha(420, y2, 600, y2));
    b.Add(g.Linha(200, y1, 200, corpo));
    b.Add(g.Linha(420, y1, 420, corpo));
    b.Add(g.Linha(600, 0, 600, corpo));
    b.Add(g.Texto(3, y1 + 1, 190, 8, QStringLiteral("NOME"), TDesenhoDACTe::Fonte(5)));
    b.Add(g.Texto(3, y2 + 1, 190, 8, QStringLiteral("RG"), TDesenhoDACTe::Fonte(5)));
    b.Add(g.Texto(203, y1 + 1, 214, 8, QStringLiteral("ASSINATURA / CARIMBO"),
                  TDesenhoDACTe::Fonte(5, false, HAlign::Center)));
    const QString branco = QStringLiteral("__/__/__    __:__");
    const double alturaLinha = y2 - y1;
    b.Add(
        g.Texto(423, y1 + 1, 174, 8, QStringLiteral("CHEGADA DATA/HORA"), TDesenhoDACTe::Fonte(5)));
    // y1 + alturaLinha equals y2, so this blank starts 10 units above the end of its row, just as
    // the departure blank starts 10 above corpo.
    b.Add(g.Texto(423, y1 + alturaLinha - 10, 174, 9, branco,
                  TDesenhoDACTe::Fonte(6.5, false, HAlign::Center))
              .Named(QStringLiteral("chegada")));
    b.Add(g.Texto(423, y2 + 1, 174, 8, QStringLiteral("SAÍDA DATA/HORA"), TDesenhoDACTe::Fonte(5)));
    b.Add(g.Texto(423, corpo - 10, 174, 9, branco, TDesenhoDACTe::Fonte(6.5, false, HAlign::Center))
              .Named(QStringLiteral("saida")));
    b.Add(g.Texto(602, 2, 137, 12, QStringLiteral("CT-E"),
                  TDesenhoDACTe::Fonte(9, true, HAlign::Center))
              .Named(QStringLiteral("reciboModelo")));
    b.Add(g.Texto(602, 15, 137, 11,
                  (rodape ? QStringLiteral("N° ") : QStringLiteral("No ")) +
                      FormatarNumeroCTe(c.ide().nCT),
                  TDesenhoDACTe::Fonte(7, true, HAlign::Center))
              .Named(QStringLiteral("reciboNumero")));
    // Padded with zeros to three digits, so 1 prints as 001; a longer series isn't cut.
    b.Add(g.Texto(602, 27, 137, 11,
                  QStringLiteral("SÉRIE: ") + QString::number(c.ide().serie).rightJustified(3, '0'),
                  TDesenhoDACTe::Fonte(7, true, HAlign::Center))
              .Named(QStringLiteral("reciboSerie")));
    if (!rodape) {
        // The dotted cutting line under the stub.
        b.Add(g.Linha(0, altura - 4, 2, altura - 4).Named(QStringLiteral("linhaCorte")));
        // Dashes of 2 units every 5, in the middle of the 8 units kept free below the box. The
        // first one stands outside the loop to carry the name.
        for (double x = 5; x < w; x += 5) {
            b.Add(g.Linha(x, altura - 4, std::min(x + 2, w), altura - 4));
        }
    }
    return b;
}

}  // namespace transport::cte
