/*
 * Builds the blocks of an A5 DACTE: each public function returns one Band filled with captions,
 * values and rules, placed in the drawing units of TDesenhoDACTe. Blocks of fixed height open with
 * g.Bloco at once, while those that grow with their content gather and measure their texts first,
 * because the rules and the frame need the final height. The documents list works the other way
 * round and sets its height after its last row. Party boxes, cargo quantities, ICMS values and
 * road texts come from the helpers shared with the A4 blocks, so a change there shows here too. No
 * state is kept between calls.
 */
#include "transport/cte/library/dacte/core/blocos_dacte_a5.h"

#include <algorithm>

#include "dfe/codes/core/conversao.h"
#include "transport/cte/library/dacte/core/blocos_dacte.h"
#include "transport/cte/library/dacte/core/formatos_dacte.h"
#include "transport/cte/library/model/core/cte.h"

namespace transport::cte {
namespace {

using platform::base::Currency;
// The literal widths below add up to 741 in each full row (3 x 247, 480 + 261, 650 + 91), so they
// meet the right edge only while W has that value; change them together.
constexpr double W = kLarguraDACTe;

// A caption in small type with its value under it (value named `nome`).
void Campo(Band& b, const TDesenhoDACTe& g, double x, double y, double w, double h,
           const QString& titulo, const QString& valor, const QString& nome,
           HAlign alinhamento = HAlign::Left) {
    // The caption takes y + 1 to y + 8 and the value the rest less one unit, so h has to exceed 9:
    // a box of 20 leaves 11 for the value.
    b.Add(g.Texto(x + 2, y + 1, w - 4, 7, titulo, TDesenhoDACTe::Fonte(5))
              .Named(QStringLiteral("rotulo.") + nome));
    b.Add(g.Texto(x + 2, y + 8, w - 4, h - 9, valor, TDesenhoDACTe::Fonte(6.5, false, alinhamento))
              .Named(nome));
}

// A column of lines under its caption.
void Coluna(Band& b, const TDesenhoDACTe& g, double x, double y, double w, const QString& titulo,
            const QStringList& linhas, const QString& nome, HAlign h = HAlign::Left) {
    b.Add(g.Texto(x + 2, y + 1, w - 4, 7, titulo, TDesenhoDACTe::Fonte(5))
              .Named(QStringLiteral("rotulo.") + nome));
    // Each line counts as 7 units, and an empty list still gets a box of 7 so that its named
    // element exists. The explicit <double> is needed because the two arguments differ in type.
    b.Add(g.Texto(x + 2, y + 8, w - 4, std::max<double>(7, linhas.size() * 7), linhas.join('\n'),
                  TDesenhoDACTe::Fonte(5.5, false, h))
              .Named(nome));
}

QString Valor(const char* padrao, Currency v) {
    return FormatarValorDACTe(QString::fromLatin1(padrao), v);
}

}  // namespace

Band BlocoDadosDACTeA5(const TDesenhoDACTe& g, const TCTe& c) {
    // 24 for the operation row, then one unit of gap and the 56 of a party box: 25 + 56 = 81.
    const double altura = 24 + 57;
    Band b = g.Bloco(altura, QStringLiteral("rlb_03_DadosDACTe"));
    CamposPrestacaoDACTe(b, g, c, 24);
    b.Add(g.Linha(W / 2, 24, W / 2, altura));
    const TRem& r = c.rem();
    CaixaParteDACTe(b, g, 0, 25, W / 2, QStringLiteral("REMETENTE"), QStringLiteral("rem"),
                    ParteDACTe(r.xNome, r.enderReme(), r.CNPJCPF, r.IE, r.fone),
                    QStringLiteral("PAIS"), false);
    const TDest& d = c.dest();
    CaixaParteDACTe(b, g, W / 2, 25, W / 2, QStringLiteral("DESTINATÁRIO"), QStringLiteral("dest"),
                    ParteDACTe(d.xNome, d.enderDest(), d.CNPJCPF, d.IE, d.fone),
                    QStringLiteral("PAIS"), false);
    return b;
}

Band BlocoRedespachoExpedidorA5(const TDesenhoDACTe& g, const TCTe& c) {
    const double altura = 58;
    Band b = g.Bloco(altura, QStringLiteral("rlb_03_DadosRedespachoExpedidor"));
    b.Add(g.Linha(W / 2, 0, W / 2, altura));
    const TExped& e = c.exped();
    // Without a name the box is still drawn, but from an empty TParteDACTe, so nothing of the
    // address or the CNPJ/CPF is formatted; the receiver below follows the same rule.
    CaixaParteDACTe(b, g, 0, 1, W / 2, QStringLiteral("EXPEDIDOR"), QStringLiteral("exped"),
                    e.xNome.isEmpty()
                        ? TParteDACTe{}
                        : ParteDACTe(e.xNome, e.enderExped(), e.CNPJCPF, e.IE, e.fone),
                    QStringLiteral("PAIS"), false);
    const TReceb& r = c.receb();
    CaixaParteDACTe(b, g, W / 2, 1, W / 2, QStringLiteral("RECEBEDOR"), QStringLiteral("receb"),
                    r.xNome.isEmpty()
                        ? TParteDACTe{}
                        : ParteDACTe(r.xNome, r.enderReceb(), r.CNPJCPF, r.IE, r.fone),
                    QStringLiteral("PAIS"), false);
    return b;
}

Band BlocoDadosNotaFiscalA5(const TDesenhoDACTe& g, const TCTe& c) {
    // Replaced by g.Bloco once the height is known, so nothing may be added to it before that.
    Band b;
    const TInfCarga& carga = c.infCTeNorm().infCarga();
    const TQuantidadesCarga q = QuantidadesCargaDACTe(carga);
    QStringList volumes;
    // Each volume takes two lines, its measure type and then its quantity, so three volumes count
    // as six lines in the height below.
    for (const auto& [tipo, valor] : q.volumes) {
        volumes << tipo << valor;
    }
    QStringList seguradora, responsavel, apolice, averbacao;
    // Only the first insurance entry is printed; with none the four lists stay empty and their
    // columns show just the captions.
    if (c.infCTeNorm().seg().Count() > 0) {
        const auto& s = c.infCTeNorm().seg().Items(0);
        seguradora << s.xSeg;
        responsavel << RspSegToDescricao(s.respSeg);
        apolice << s.nApol;
        averbacao << s.nAver;
    }
    // The tallest column sets the height, with room for at least two lines. The insurance lists
    // are left out of the search because they hold one line at most.
    qsizetype maior = 2;
    for (const QStringList* l : {&q.bruto, &q.base, &q.aferido, &q.cubagem}) {
        maior = std::max(maior, l->size());
    }
    maior = std::max(maior, volumes.size());
    // hq is the caption zone plus 7 per line, yt the top of the ICMS row and altura its bottom.
    // With two lines: hq = 23, yt = 43, altura = 63; with six: 51, 71 and 91.
    const double yq = 20, hq = 9 + maior * 7, yt = yq + hq, altura = yt + 20;
    b = g.Bloco(altura, QStringLiteral("rlb_04_DadosNotaFiscal"));
    Campo(b, g, 0, 0, 247, 20, QStringLiteral("PRODUTO PREDOMINANTE"), carga.proPred,
          QStringLiteral("proPred"));
    Campo(b, g, 247, 0, 247, 20, QStringLiteral("OUTRAS CARACTERÍSTICAS DA CARGA"), carga.xOutCat,
          QStringLiteral("xOutCat"));
    Campo(b, g, 494, 0, 247, 20, QStringLiteral("VALOR TOTAL DA MERCADORIA"),
          Valor("###,###,###,###,##0.00", carga.vCarga), QStringLiteral("vCarga"), HAlign::Right);
    b.Add(g.Linha(247, 0, 247, 20));
    b.Add(g.Linha(494, 0, 494, 20));
    b.Add(g.Linha(0, yq, W, yq));
    b.Add(g.Linha(0, yt, W, yt));
    // linhas points at lists local to this function, which must outlive the drawing loop.
    struct Col {
        double w;
        const char* titulo;
        const char* nome;
        const QStringList* linhas;
        HAlign h;
    };
    // Positions are the running sum of the widths, so widening one column shifts those after it
    // and must be taken from another to keep the total at 741.
    const Col cols[] = {
        {66, "PESO BRUTO (Kg)", "pesoBruto", &q.bruto, HAlign::Right},
        {66, "PESO BASE CÁLC. (Kg)", "pesoBase", &q.base, HAlign::Right},
        {66, "PESO AFERIDO (Kg)", "pesoAferido", &q.aferido, HAlign::Right},
        {60, "CUBAGEM (M3)", "cubagem", &q.cubagem, HAlign::Right},
        {102, "QTDE. VOLUMES (Unid)", "volumes", &volumes, HAlign::Left},
        {105, "NOME DA SEGURADORA", "xSeg", &seguradora, HAlign::Left},
        {80, "RESPONSÁVEL", "respSeg", &responsavel, HAlign::Left},
        {98, "NÚMERO DA APÓLICE", "nApol", &apolice, HAlign::Left},
        {98, "NÚMERO DA AVERBAÇÃO", "nAver", &averbacao, HAlign::Left},
    };
    double x = 0;
    for (const Col& col : cols) {
        // Captions hold accented letters and are read as UTF-8; the element names are plain ASCII,
        // for which Latin-1 is enough.
        Coluna(b, g, x, yq, col.w, QString::fromUtf8(col.titulo), *col.linhas,
               QString::fromLatin1(col.nome), col.h);
        x += col.w;
        // Skips the separator after the last column, where x has reached the right edge; the
        // margin of one unit spares an exact comparison of doubles.
        if (x < W - 1) {
            b.Add(g.Linha(x, yq, x, yt));
        }
    }
    // The ICMS line: "ICMS ST" only before 3.00, the reduction moving right from 3.00 on.
    const TICMSDACTe icms = ValoresICMSDACTe(c);
    const bool v3 = c.infCTe().versao >= 3;
    Campo(b, g, 0, yt, 200, 20, QStringLiteral("SITUAÇÃO TRIBUTÁRIA"),
          dfe::CSTIcmsToDescricao(c.imp().ICMS().SituTrib), QStringLiteral("situacao"));
    Campo(b, g, 200, yt, 130, 20, QStringLiteral("BASE DE CÁLCULO"), icms.bc, QStringLiteral("vBC"),
          HAlign::Right);
    Campo(b, g, 330, yt, 110, 20, QStringLiteral("ALÍQ. ICMS"), icms.aliq, QStringLiteral("pICMS"),
          HAlign::Right);
    Campo(b, g, 440, yt, 136, 20, QStringLiteral("VALOR ICMS"), icms.vicms, QStringLiteral("vICMS"),
          HAlign::Right);
    for (const double xs : {200.0, 330.0, 440.0}) {
        b.Add(g.Linha(xs, yt, xs, altura));
    }
    // Both layouts end at 741: 650 + 91, or 576 + 88 + 77. From 3.00 on icms.st is not printed and
    // 576 to 650 stays blank. The divider has the same name in both, so it can be found wherever
    // it stands.
    if (v3) {
        b.Add(g.Linha(650, yt, 650, altura).Named(QStringLiteral("separadorReducao")));
        Campo(b, g, 650, yt, 91, 20, QStringLiteral("% RED.BC.CALC."), icms.red,
              QStringLiteral("pRedBC"), HAlign::Right);
    } else {
        b.Add(g.Linha(576, yt, 576, altura).Named(QStringLiteral("separadorReducao")));
        Campo(b, g, 576, yt, 88, 20, QStringLiteral("% RED.BC.CALC."), icms.red,
              QStringLiteral("pRedBC"), HAlign::Right);
        b.Add(g.Linha(664, yt, 664, altura));
        Campo(b, g, 664, yt, 77, 20, QStringLiteral("ICMS ST"), icms.st, QStringLiteral("vICMSST"),
              HAlign::Right);
    }
    return b;
}

Band BlocoValorPrestacaoA5(const TDesenhoDACTe& g, const TCTe& c) {
    const double altura = 40;
    Band b = g.Bloco(altura, QStringLiteral("rlb_06_ValorPrestacao"));
    // The first twelve components, n-th in column n mod 3.
    const TCompCollection& comps = c.vPrest().Comp();
    QStringList nomes[3], valores[3];
    // Fills row by row: component 4 goes to column 1 as its second line. Twelve components make
    // four lines per column, which share the 31 units of the text boxes; later ones are not
    // printed. Names and values are appended together so that their lines pair up.
    for (int n = 0; n < comps.Count() && n < 12; ++n) {
        nomes[n % 3] << comps.Items(n).xNome;
        valores[n % 3] << Valor("#,###,###,##0.00", comps.Items(n).vComp);
    }
    for (int col = 0; col < 3; ++col) {
        const double x = col * 160;
        b.Add(g.Texto(x + 3, 1, 90, 7, QStringLiteral("NOME"), TDesenhoDACTe::Fonte(5)));
        b.Add(g.Texto(x + 95, 1, 62, 7, QStringLiteral("VALOR"),
                      TDesenhoDACTe::Fonte(5, false, HAlign::Right)));
        b.Add(g.Texto(x + 3, 8, 90, 31, nomes[col].join('\n'), TDesenhoDACTe::Fonte(5.5))
                  .Named(QStringLiteral("compNome%1").arg(col)));
        b.Add(g.Texto(x + 95, 8, 62, 31, valores[col].join('\n'),
                      TDesenhoDACTe::Fonte(5.5, false, HAlign::Right))
                  .Named(QStringLiteral("compValor%1").arg(col)));
        // The last of these falls at 480 and also divides the components from the totals.
        b.Add(g.Linha(x + 160, 0, x + 160, altura));
    }
    Campo(b, g, 480, 0, 261, 20, QStringLiteral("VALOR TOTAL DO SERVIÇO"),
          Valor("#,###,###,###,##0.00", c.vPrest().vTPrest), QStringLiteral("vTPrest"),
          HAlign::Right);
    b.Add(g.Linha(480, 20, W, 20));
    Campo(b, g, 480, 20, 261, 20, QStringLiteral("VALOR A RECEBER"),
          Valor("#,###,###,###,##0.00", c.vPrest().vRec), QStringLiteral("vRec"), HAlign::Right);
    return b;
}

Band BlocoObservacoesA5(const TDesenhoDACTe& g, const TCTe& c, const TSituacaoDACTe& sit) {
    Band b;
    // Three zones under the title: road data up to 300, observations up to 600, the tax
    // authority's space from there to W.
    constexpr double xMemo = 300, xFisco = 600;
    const TextStyle memo = TDesenhoDACTe::Memo(5.5);
    // The width and style measured here must equal those used to draw the text further down, or
    // the band would be too short or too tall for it. The same holds for hFisco.
    const double hMemo =
        sit.observacoes.isEmpty() ? 0 : g.Altura(memo, xFisco - xMemo - 6, sit.observacoes);
    const double hFisco =
        sit.reservadoFisco.isEmpty() ? 0 : g.Altura(memo, W - xFisco - 6, sit.reservadoFisco);
    // At least 38, since the road texts at the left end at 36. The other terms are each text's
    // top, its height and two units of margin: hMemo = 60 and hFisco = 20 give max(38, 73, 40) =
    // 73.
    const double altura = std::max({38.0, 11 + hMemo + 2, 18 + hFisco + 2});
    b = g.Bloco(altura, QStringLiteral("rlb_09_Obs"));
    b.Add(g.Texto(0, 1, W, 8, QStringLiteral("Observações - Informações Complementares"),
                  TDesenhoDACTe::Fonte(6, true, HAlign::Center)));
    b.Add(g.Linha(0, 9, W, 9));
    // The road data at the left.
    const TDadosRodoviarioA5 rodo = DadosRodoviarioA5(c);
    // Two rows of two cells, each 150 wide: the caption starts at x + 2 and the value at x + 74,
    // ending at x + 148, just short of the next cell.
    const struct {
        double x, y;
        const char* titulo;
        QString valor;
        const char* nome;
    } rodoviario[] = {{0, 9, "RNTRC DA EMPRESA", rodo.rntrc, "rntrc"},
                      {150, 9, "CIOT", rodo.ciot, "ciot"},
                      {0, 18, "LOTAÇÃO", rodo.lotacao, "lotacao"},
                      {150, 18, "DATA PREVISTA DE ENTREGA", rodo.dataPrevista, "dataPrevista"}};
    for (const auto& r : rodoviario) {
        b.Add(
            g.Texto(r.x + 2, r.y + 1, 72, 8, QString::fromUtf8(r.titulo), TDesenhoDACTe::Fonte(4.5))
                .Named(QStringLiteral("rotulo.") + QString::fromLatin1(r.nome)));
        b.Add(g.Texto(r.x + 74, r.y + 1, 74, 8, r.valor, TDesenhoDACTe::Fonte(5.5, true))
                  .Named(QString::fromLatin1(r.nome)));
    }
    b.Add(g.Texto(2, 28, xMemo - 4, 8, rodo.legislacao, TDesenhoDACTe::Fonte(4.5))
              .Named(QStringLiteral("legislacao")));
    b.Add(g.Linha(xMemo, 9, xMemo, altura));
    b.Add(g.Linha(xFisco, 9, xFisco, altura));
    // An empty text measures 0; the minimum of 1 keeps a real box for the named element.
    b.Add(g.Texto(xMemo + 3, 11, xFisco - xMemo - 6, std::max(hMemo, 1.0), sit.observacoes, memo)
              .Named(QStringLiteral("observacoes")));
    b.Add(g.Texto(xFisco + 3, 10, W - xFisco - 6, 7, QStringLiteral("RESERVADO AO FISCO"),
                  TDesenhoDACTe::Fonte(5, true)));
    b.Add(g.Texto(xFisco + 3, 18, W - xFisco - 6, std::max(hFisco, 1.0), sit.reservadoFisco, memo)
              .Named(QStringLiteral("reservadoFisco")));
    // Spans all three zones below the title, centred both ways, and is added last, after the texts
    // it shares the space with.
    if (!sit.marcaDagua.isEmpty()) {
        TextStyle s = TDesenhoDACTe::Fonte(14, true, HAlign::Center);
        s.vAlign = VAlign::Center;
        s.color = QColor(0xA0, 0xA0, 0xA0);
        b.Add(g.Texto(0, 9, W, altura - 9, sit.marcaDagua, s).Named(QStringLiteral("marcaDagua")));
    }
    return b;
}

Band BlocoItensA5(const TDesenhoDACTe& g, const platform::report::ReportDataset& cds, int primeira,
                  int quantas) {
    Band b;
    const double h = kA5AlturaLinhaDocumento;
    b.Add(g.Caixa(0, 0, W, 10).Named(QStringLiteral("rlb_07_HeaderItens")));
    for (const double x : {0.0, W / 2}) {
        b.Add(g.Texto(x + 3, 1, 60, 8, QStringLiteral("TP DOC."), TDesenhoDACTe::Fonte(5)));
        b.Add(g.Texto(x + 66, 1, 125, 8, QStringLiteral("CNPJ/CPF EMITENTE"),
                      TDesenhoDACTe::Fonte(5)));
        b.Add(g.Texto(x + 196, 1, 170, 8, QStringLiteral("SÉRIE/NRO. DOCUMENTO"),
                      TDesenhoDACTe::Fonte(5)));
    }
    b.Add(g.Linha(W / 2, 0, W / 2, 10));
    double y = 10;
    // Stops at the end of the dataset, so the last page may hold fewer than quantas rows; a
    // primeira past the end leaves the header alone.
    for (int r = primeira; r < primeira + quantas && r < cds.RowCount(); ++r) {
        b.Add(g.Caixa(0, y, W, h).Named(QStringLiteral("rlb_08_Itens")));
        b.Add(g.Linha(W / 2, y, W / 2, y + h));
        // Each dataset row carries two documents side by side, told apart by the suffix 1 or 2 on
        // the column names.
        for (int metade = 1; metade <= 2; ++metade) {
            const double x = metade == 1 ? 0 : W / 2;
            // Reads the current row and half: "DOCUMENTO_" in the second half becomes the column
            // DOCUMENTO_2.
            const auto campo = [&](const char* nome) {
                return cds.Value(r, QString::fromLatin1(nome) + QString::number(metade)).toString();
            };
            const QString documento = campo("DOCUMENTO_");
            const QString sufixo = QString::number(metade);
            // A half without document text gives its room to the CNPJ/CPF (a key).
            const double largura = documento.trimmed().isEmpty() ? 290 : 128;
            b.Add(g.Texto(x + 3, y + 2, 60, 9, campo("TIPO_"), TDesenhoDACTe::Fonte(6))
                      .Named(QStringLiteral("tipo") + sufixo));
            b.Add(g.Texto(x + 66, y + 2, largura, 9, campo("CNPJCPF_"), TDesenhoDACTe::Fonte(6))
                      .Named(QStringLiteral("cnpjcpf") + sufixo));
            // No element is added for a blank document, so its name is absent from that half of
            // the row.
            if (!documento.trimmed().isEmpty()) {
                b.Add(g.Texto(x + 196, y + 2, 170, 9, documento, TDesenhoDACTe::Fonte(6))
                          .Named(QStringLiteral("documento") + sufixo));
            }
        }
        y += h;
    }
    // Set last because y now stands below the rows really drawn: 10 for the header plus h for
    // each. g.U converts it, as this band was not opened through g.Bloco.
    b.height = g.U(y);
    return b;
}

}  // namespace transport::cte
