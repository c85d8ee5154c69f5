/*
 * Draws two parts of the DACTE header into a report band: the expanded logo and the identification
 * row. The row's geometry and number formats come from a table indexed by the layout, while its
 * values come from the CT-e. Six parallel lists share one box index, and the loop walks them
 * together. Ordinary boxes are handed to the caller's campo function, so their look belongs to the
 * layout; the sheet box is drawn here because its text is made of page-number fields.
 */
#include "transport/cte/library/dacte/core/identificacao_dacte.h"

#include "transport/cte/library/dacte/core/dacte_rl.h"
#include "transport/cte/library/dacte/core/formatos_dacte.h"

namespace transport::cte {

// Uses the logo control as a working area: its place and size are written first, AjustarLogo then
// works on it, and the element is built from what the control holds afterwards. The caller's logo
// therefore stays changed.
void AdicionarLogoExpandido(platform::report::Band& b, const TDesenhoDACTe& g, dfe::TRLImage& logo,
                            const TFxCTeDACTeRL& d, double largura, double altura) {
    logo.Top = 3;
    logo.Left = 2;
    logo.Height = altura;
    logo.Width = largura;
    dfe::TDFeReportFortes::AjustarLogo(logo, d.ExpandeLogoMarcaConfig());
    Element img = Element::Picture(g.U(logo.Left), g.U(logo.Top), g.U(logo.Width), g.U(logo.Height),
                                   logo.Picture);
    // The picture may lose its proportions only when Stretch is set and Scaled is not.
    img.keepAspect = logo.Scaled || !logo.Stretch;
    b.Add(img.Named(QStringLiteral("logo")));
}

namespace {

// Where each layout draws the row.
struct TMedidasIdentificacao {
    // The left edge and width of each box: model, series, number, sheet, issue date, SUFRAMA.
    double x[6], w[6];
    double y, altura;
    // The sheet box: its caption's height and type, the page numbers' top, height and type.
    double rotuloFolhaAltura, rotuloFolhaFonte;
    double folhaTopo, folhaAltura, folhaFonte;
    // The page count's field and the numbers' format (empty: none).
    const char* paginas;
    const char* formatoFolha;
    // When set, the series is padded to three digits, so 1 prints as 001; a longer series is left
    // whole.
    bool serieTresDigitos;
};

// In the order of TLayoutIdentificacao; A5's page count is its report variable "FolhasA5".
constexpr TMedidasIdentificacao kMedidas[] = {
    {{314, 354, 394, 474, 519, 639},
     {40, 40, 80, 45, 120, 102},
     30,
     26,
     8,
     5.5,
     40,
     14,
     8,
     "[TotalPages#]",
     "",
     false},
    {{300, 336, 372, 442, 486, 601},
     {36, 36, 70, 44, 115, 140},
     18,
     18,
     7,
     5,
     26,
     9,
     7,
     "[FolhasA5]",
     "00",
     true},
};

}  // namespace

void AdicionarIdentificacao(platform::report::Band& b, const TDesenhoDACTe& g, const TCTe& c,
                            TLayoutIdentificacao layout, const TCampoIdentificacao& campo) {
    // The enum value is the row number, so a new layout needs its row at the same position in
    // kMedidas.
    const TMedidasIdentificacao& m = kMedidas[static_cast<int>(layout)];
    const QString serie = QString::number(c.ide().serie);
    // The position in this list ties a value to its caption, name, left edge and width. The empty
    // fourth entry only holds the place of the sheet box, so that date and SUFRAMA stay at 4 and
    // 5.
    const QString valores[] = {QString::number(c.ide().modelo),
                               m.serieTresDigitos ? serie.rightJustified(3, '0') : serie,
                               FormatarNumeroCTe(c.ide().nCT),
                               QString(),
                               FormatarDataHoraDACTe(c.ide().dhEmi),
                               c.dest().ISUF};
    static const char* const titulos[] = {"MODELO",
                                          "SÉRIE",
                                          "NÚMERO",
                                          "FOLHA",
                                          "DATA E HORA DE EMISSÃO",
                                          "INSC. SUFRAMA DO DESTINATÁRIO"};
    static const char* const nomes[] = {"modelo", "serie", "numero", "folha", "emissao", "suframa"};
    for (size_t i = 0; i < 6; ++i) {
        // In both layouts each box starts where the one before it ends, for example 314 + 40 =
        // 354, so widening a box means moving the ones to its right. Both rows end at 741.
        const double x = m.x[i], w = m.w[i];
        // The captions have accented letters and are read as UTF-8; the element names are plain
        // ASCII, for which Latin-1 is enough.
        const QString titulo = QString::fromUtf8(titulos[i]);
        if (i > 0)
            b.Add(g.Linha(x, m.y, x, m.y + m.altura));
        // Index 3 is the sheet box, the one that does not go through campo.
        if (i != 3) {
            campo(x, w, titulo, valores[i], QString::fromLatin1(nomes[i]));
            continue;
        }
        b.Add(g.Texto(x + 2, m.y + 1, w - 4, m.rotuloFolhaAltura, titulo,
                      TDesenhoDACTe::Fonte(m.rotuloFolhaFonte))
                  .Named(QStringLiteral("rotulo.folha")));
        // Joins the current page field to the layout's own count field, giving
        // "[Page#]/[TotalPages#]" or "[Page#]/[FolhasA5]"; the numbers themselves are not known
        // here.
        Element folha = Element::Text(g.U(x + 2), g.U(m.folhaTopo), g.U(w - 4), g.U(m.folhaAltura),
                                      QStringLiteral("[Page#]/") + QLatin1String(m.paginas),
                                      TDesenhoDACTe::Fonte(m.folhaFonte, true, HAlign::Center));
        if (*m.formatoFolha)
            folha.Format(QString::fromLatin1(m.formatoFolha));
        b.Add(folha.Named(QStringLiteral("folha")));
    }
}

}  // namespace transport::cte
