/*
 * Builds the horizontal blocks of a printed DACTE out of a TCTe: parties, cargo, service values,
 * taxes, linked documents and the like. A block function gathers its texts into string lists,
 * derives the height from the longest list, opens a Band of that height through the drawing
 * helper, and then adds texts, captioned fields and rules to it. Coordinates are relative to the
 * top left corner of the band, which is what lets AnexarBanda stack one band under another.
 * Nothing is kept between calls: the document and the helper come in as const references and the
 * finished band is returned. The layout version, the document model and the simplified form decide
 * which source fields are read and which columns appear.
 */
#include "transport/cte/library/dacte/core/blocos_dacte.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

#include "dfe/codes/core/conversao.h"
#include "transport/cte/library/dacte/core/formatos_dacte.h"
#include "transport/cte/library/dacte/core/tomador_dacte.h"
#include "transport/cte/library/model/core/cte.h"

namespace transport::cte {
namespace {

using Parte = TParteDACTe;
// Deducing the pointer type with auto needs ParteDACTe and CaixaParteDACTe to have a single
// overload each. Default arguments don't apply through a function pointer, so calls by these short
// names pass every argument.
constexpr auto ParteDe = &ParteDACTe;
constexpr auto CaixaParte = &CaixaParteDACTe;
using platform::base::Currency;
// Several blocks below use fixed offsets that end at 741 (494 + 247, 480 + 261, 630 + 111) while
// others divide W, so a change of width has to be carried into those numbers as well.
constexpr double W = kLarguraDACTe;

// The taker of a normal CT-e: toma4 with a name, else the party toma03 names.
Parte Tomador(const TCTe& c) {
    // A filled toma4 name decides that the taker is a separate party. Without it the taker is one
    // of the parties already in the document, and TomadorToma03DACTe picks it using the same
    // builder.
    const TToma4& t4 = c.ide().toma4();
    const auto umaLinha = [](Parte x, const TEndereco& e) {
        x.enderecoLinha1 = e.xLgr + QStringLiteral(", ") + e.nro + QStringLiteral(" - ") + e.xCpl +
                           QStringLiteral(" - ") + e.xBairro;
        return x;
    };
    // Generic so that it accepts any party type with xNome, CNPJCPF, IE and fone. The address is a
    // separate argument because each type reaches it through a different accessor, such as
    // enderReme or enderToma.
    const auto parte = [&](const auto& t, const TEndereco& e) {
        return umaLinha(ParteDe(t.xNome, e, t.CNPJCPF, t.IE, t.fone), e);
    };
    if (!t4.xNome.isEmpty()) {
        return parte(t4, t4.enderToma());
    }
    // The sender's box is built before the call, as an argument, on every path that gets here.
    return TomadorToma03DACTe(c, parte, parte(c.rem(), c.rem().enderReme()));
}

// A column of lines (one text, one line each) named `nome`.
void Coluna(Band& b, const TDesenhoDACTe& g, double x, double y, double w,
            const QStringList& linhas, const QString& nome, HAlign h = HAlign::Left) {
    // Nine units per line plus one, and at least 10: three lines take 28, an empty list still
    // takes 10. An empty string in the list keeps its own line, so columns filled in the same loop
    // stay level with each other. The block heights below count on the same nine units per line.
    b.Add(g.Texto(x, y, w, std::max<double>(10, linhas.size() * 9 + 1), linhas.join('\n'),
                  TDesenhoDACTe::Fonte(6, false, h))
              .Named(nome));
}

// The pattern is read as Latin-1, so keep the patterns plain ASCII.
QString Valor(const char* padrao, Currency v) {
    return FormatarValorDACTe(QString::fromLatin1(padrao), v);
}

}  // namespace

// Draws a table whose columns share one vertical grid: titles at 13, lines from 23, which fits
// below the heading of a titled block. Each column's separator stands on its left edge and runs
// from 12 down to `ate`, so the caller passes its block height there. `pontos` is the size of the
// titles alone; the lines keep the size set in Coluna.
void DesenharColunasDACTe(Band& b, const TDesenhoDACTe& g, const std::vector<TColunaDACTe>& cols,
                          double ate, double pontos) {
    for (const auto& col : cols) {
        // Titles carry accented letters and are decoded as UTF-8, while the element name below is
        // decoded as Latin-1 and should stay ASCII. The offset of 3 and the width less 6 leave a
        // margin of 3 on both sides.
        b.Add(g.Texto(col.x + 3, 13, col.w - 6, 9, QString::fromUtf8(col.titulo),
                      TDesenhoDACTe::Fonte(pontos)));
        Coluna(b, g, col.x + 3, 23, col.w - 6, col.linhas, QString::fromLatin1(col.nome));
        // A column at 0 gets no separator, as it starts at the edge of the block.
        if (col.x > 0) {
            b.Add(g.Linha(col.x, 12, col.x, ate));
        }
    }
}

// The one-row counterpart of DesenharColunasDACTe: each box is a captioned field with one value,
// at the same `y` and height `h`. The separators run from `y` to `ate`, which is an absolute
// position in the band and not a height.
void DesenharCaixasDACTe(Band& b, const TDesenhoDACTe& g, double y, double h, double ate,
                         const std::vector<TCaixaDACTe>& caixas, HAlign alinhamento) {
    for (const auto& cx : caixas) {
        g.Campo(b, cx.x, y, cx.w, h, QString::fromUtf8(cx.titulo), cx.valor,
                QString::fromLatin1(cx.nome), alinhamento);
        if (cx.x > 0) {
            b.Add(g.Linha(cx.x, y, cx.x, ate));
        }
    }
}

// Joins the address pieces with fixed separators and formats CEP, CNPJ/CPF and telephone, so the
// box only has to place finished texts. The separators are added even when the pieces are empty,
// so a party that is absent should be passed to the box as an empty TParteDACTe instead of being
// built here.
TParteDACTe ParteDACTe(const QString& nome, const TEndereco& e, const QString& cnpjcpf,
                       const QString& ie, const QString& fone) {
    TParteDACTe p;
    p.nome = nome;
    // Two-line form of the address. Callers that draw the box with umaLinha replace this line with
    // the whole address afterwards.
    p.enderecoLinha1 = e.xLgr + QStringLiteral(", ") + e.nro;
    p.enderecoLinha2 = e.xCpl + QStringLiteral(" - ") + e.xBairro;
    p.municipio = e.xMun + QStringLiteral(" - ") + e.UF;
    p.cep = FormatarCEPDACTe(e.CEP);
    p.cnpjcpf = FormatarCNPJCPFDACTe(cnpjcpf);
    p.pais = e.xPais;
    p.ie = ie;
    p.fone = FormatarFoneDACTe(fone);
    return p;
}

// A party box of 56 units: the caption and name, the address on two lines (or one for a
// taker), municipality and CEP, CNPJ/CPF and IE, country and telephone.
void CaixaParteDACTe(Band& b, const TDesenhoDACTe& g, double x, double y, double w,
                     const QString& titulo, const QString& prefixo, const TParteDACTe& p,
                     const QString& rotuloPais, bool umaLinha) {
    // Places a value relative to the box corner and names it after the party, for example
    // "rem.cnpjcpf", so the same code gives distinct names in each box. An empty `nome` would
    // leave the element without a name.
    const auto texto = [&](double dx, double dy, double largura, const QString& t,
                           const QString& nome, bool negrito = false) {
        b.Add(g.Texto(x + dx, y + dy, largura, 9, t, TDesenhoDACTe::Fonte(6, negrito))
                  .Named(nome.isEmpty() ? QString() : prefixo + '.' + nome));
    };
    // Captions get the value's name with "rotulo." in front, as in "rotulo.rem.cep", which keeps
    // the caption and its value apart when elements are looked up by name.
    const auto rotulo = [&](double dx, double dy, const QString& t, const QString& nome) {
        b.Add(g.Texto(x + dx, y + dy, 90, 9, t, TDesenhoDACTe::Fonte(5.5))
                  .Named(QStringLiteral("rotulo.") + prefixo + '.' + nome));
    };
    // The lower rows are split in two halves. Widths are worked out so that a value ends 2 units
    // before its half or the box does: 60 + (meio - 62) = meio - 2.
    const double meio = w / 2;
    rotulo(2, 1, titulo, QStringLiteral("nome"));
    texto(94, 1, w - 96, p.nome, QStringLiteral("nome"), true);
    rotulo(2, 10, QStringLiteral("ENDEREÇO"), QStringLiteral("endereco"));
    // `yl` is the top of the current row and moves by 9. With two address lines the rows after the
    // name start at 10, 19, 28, 37 and 46 and end at 55, inside the 56 units of a party box. With
    // one line they start at 10, 19, 28 and 37 and end at 46, inside the 47 units that the blocks
    // reserve for the taker.
    double yl = 10;
    if (umaLinha) {
        texto(60, yl, w - 62, p.enderecoLinha1, QStringLiteral("endereco"));
    } else {
        texto(60, yl, w - 62, p.enderecoLinha1, QStringLiteral("endereco"));
        yl += 9;
        texto(60, yl, w - 62, p.enderecoLinha2, QStringLiteral("endereco2"));
    }
    yl += 9;
    rotulo(2, yl, QStringLiteral("MUNICÍPIO"), QStringLiteral("municipio"));
    texto(60, yl, meio - 62, p.municipio, QStringLiteral("municipio"));
    rotulo(meio + 2, yl, QStringLiteral("CEP"), QStringLiteral("cep"));
    texto(meio + 40, yl, meio - 42, p.cep, QStringLiteral("cep"));
    yl += 9;
    rotulo(2, yl, QStringLiteral("CNPJ/CPF"), QStringLiteral("cnpjcpf"));
    texto(60, yl, meio - 62, p.cnpjcpf, QStringLiteral("cnpjcpf"));
    rotulo(meio + 2, yl, QStringLiteral("INSCRIÇÃO ESTADUAL"), QStringLiteral("ie"));
    texto(meio + 92, yl, meio - 94, p.ie, QStringLiteral("ie"));
    yl += 9;
    rotulo(2, yl, rotuloPais, QStringLiteral("pais"));
    texto(60, yl, meio - 62, p.pais, QStringLiteral("pais"));
    rotulo(meio + 2, yl, QStringLiteral("FONE"), QStringLiteral("fone"));
    texto(meio + 40, yl, meio - 42, p.fone, QStringLiteral("fone"));
}

// Draws the top row into a band that the caller has already opened, using `altura` as the row
// height and closing it with a full-width rule at that position. The three fields of 247 units
// fill 741.
void CamposPrestacaoDACTe(Band& b, const TDesenhoDACTe& g, const TCTe& c, double altura) {
    const TIde& i = c.ide();
    // The CFOP is padded on the left to four digits, so an unset 0 prints as 0000.
    g.Campo(b, 0, 0, 247, altura, QStringLiteral("CFOP - NATUREZA DA OPERAÇÃO"),
            QString::number(i.CFOP).rightJustified(4, '0') + QStringLiteral(" - ") + i.natOp,
            QStringLiteral("cfop"));
    g.Campo(b, 247, 0, 247, altura, QStringLiteral("ORIGEM DA PRESTAÇÃO"),
            MunicipioDACTe(i.xMunIni, i.UFIni, i.cMunIni), QStringLiteral("origem"));
    g.Campo(b, 494, 0, 247, altura, QStringLiteral("DESTINO DA PRESTAÇÃO"),
            MunicipioDACTe(i.xMunFim, i.UFFim, i.cMunFim), QStringLiteral("destino"));
    b.Add(g.Linha(247, 0, 247, altura));
    b.Add(g.Linha(494, 0, 494, altura));
    b.Add(g.Linha(0, altura, W, altura));
}

Band BlocoDadosDACTe(const TDesenhoDACTe& g, const TCTe& c) {
    // 26 for the top row, two rows of party boxes at 56 and 47 for the taker give 185. The boxes
    // below start one unit under their rules, at 27, 83 and 139, so these numbers have to change
    // together.
    const double altura = 26 + 2 * 56 + 47;
    Band b = g.Bloco(altura, QStringLiteral("rlb_03_DadosDACTe"));
    CamposPrestacaoDACTe(b, g, c, 26);
    b.Add(g.Linha(W / 2, 26, W / 2, 26 + 112));
    b.Add(g.Linha(0, 26 + 56, W, 26 + 56));
    b.Add(g.Linha(0, 26 + 112, W, 26 + 112));
    const double meio = W / 2;
    const TRem& r = c.rem();
    CaixaParte(b, g, 0, 27, meio, QStringLiteral("REMETENTE"), QStringLiteral("rem"),
               ParteDe(r.xNome, r.enderReme(), r.CNPJCPF, r.IE, r.fone), QStringLiteral("PAÍS"),
               false);
    const TDest& d = c.dest();
    CaixaParte(b, g, meio, 27, meio, QStringLiteral("DESTINATÁRIO"), QStringLiteral("dest"),
               ParteDe(d.xNome, d.enderDest(), d.CNPJCPF, d.IE, d.fone), QStringLiteral("PAIS"),
               false);
    const TExped& e = c.exped();
    // The dispatcher and the receiver may be absent. An empty name then gives an empty party, so
    // the box keeps its captions but shows no stray commas and dashes from the address joins.
    CaixaParte(
        b, g, 0, 83, meio, QStringLiteral("EXPEDIDOR"), QStringLiteral("exped"),
        e.xNome.isEmpty() ? Parte{} : ParteDe(e.xNome, e.enderExped(), e.CNPJCPF, e.IE, e.fone),
        QStringLiteral("PAIS"), false);
    const TReceb& rb = c.receb();
    CaixaParte(b, g, meio, 83, meio, QStringLiteral("RECEBEDOR"), QStringLiteral("receb"),
               rb.xNome.isEmpty() ? Parte{}
                                  : ParteDe(rb.xNome, rb.enderReceb(), rb.CNPJCPF, rb.IE, rb.fone),
               QStringLiteral("PAÍS"), false);
    // The taker spans the full width and uses the one-line address that Tomador prepared. With two
    // lines its last row would end at 194, past the block height of 185.
    CaixaParte(b, g, 0, 139, W, QStringLiteral("TOMADOR DO SERVIÇO"), QStringLiteral("toma"),
               Tomador(c), QStringLiteral("PAÍS"), true);
    return b;
}

// The other form of the data block: start, end and route of the service in two rows of 26, then
// the taker in 47, which makes 99. Here the taker comes straight from c.toma(), without the toma4
// and toma03 choice made by Tomador.
Band BlocoDadosDACTeOS(const TDesenhoDACTe& g, const TCTe& c) {
    const double altura = 52 + 47;
    Band b = g.Bloco(altura, QStringLiteral("rlb_03_DadosDACTe_OS"));
    const TIde& i = c.ide();
    // A simplified CT-e shows just the state at both ends; the others show the municipality text.
    const bool simp = CTeSimplificado(c);
    g.Campo(b, 0, 0, W / 2, 26, QStringLiteral("INÍCIO DA PRESTAÇÃO"),
            simp ? i.UFIni : MunicipioDACTe(i.xMunIni, i.UFIni, i.cMunIni),
            QStringLiteral("inicio"));
    g.Campo(b, W / 2, 0, W / 2, 26, QStringLiteral("TÉRMINO DA PRESTAÇÃO"),
            simp ? i.UFFim : MunicipioDACTe(i.xMunFim, i.UFFim, i.cMunFim),
            QStringLiteral("termino"));
    // States are joined in document order, as in "MG - BA". With no state listed the field stays
    // but is empty.
    QStringList percurso;
    for (int k = 0; k < i.infPercurso().Count(); ++k) {
        percurso << i.infPercurso().Items(k).UFPer;
    }
    g.Campo(b, 0, 26, W, 26, QStringLiteral("PERCURSO DO VEÍCULO"),
            percurso.join(QStringLiteral(" - ")), QStringLiteral("percurso"));
    b.Add(g.Linha(W / 2, 0, W / 2, 26));
    b.Add(g.Linha(0, 26, W, 26));
    b.Add(g.Linha(0, 52, W, 52));
    const TToma& t = c.toma();
    Parte p = ParteDe(t.xNome, t.enderToma(), t.CNPJCPF, t.IE, t.fone);
    const TEndereco& e = t.enderToma();
    p.enderecoLinha1 = e.xLgr + QStringLiteral(", ") + e.nro + QStringLiteral(" - ") + e.xCpl +
                       QStringLiteral(" - ") + e.xBairro;
    CaixaParte(b, g, 0, 53, W, QStringLiteral("TOMADOR DO SERVIÇO"), QStringLiteral("toma"), p,
               QStringLiteral("PAÍS"), true);
    return b;
}

// Sorts the cargo measures into the columns of the cargo block. The unit decides first: kilograms
// and tonnes are weights, cubic metres go to the cubage, and anything else becomes a volume with
// its own type and unit. Several measures of one kind become several lines and are not added up.
TQuantidadesCarga QuantidadesCargaDACTe(const TInfCarga& carga) {
    TQuantidadesCarga out;
    for (int k = 0; k < carga.infQ().Count(); ++k) {
        const auto& q = carga.infQ().Items(k);
        Currency qtd = q.qCarga;
        // The weight columns are headed in kg, so tonnes are converted before formatting: 1.5 t is
        // printed as 1500 kg. This has to happen before `valor` is made.
        if (q.cUnid == dfe::TUnidMed::uTON) {
            qtd = qtd * Currency::FromInt(1000);
        }
        const QString valor = Valor(",0.0000", qtd);
        // Spaces around the type and letter case don't matter: " Peso Bruto " lands in the gross
        // weight. A weight type that matches none of the names below goes to the measured weight
        // column, so no weight is dropped.
        const QString tipo = q.tpMed.trimmed().toUpper();
        switch (q.cUnid) {
            case dfe::TUnidMed::uKG:
            case dfe::TUnidMed::uTON:
                if (tipo == QStringLiteral("PESO BRUTO")) {
                    out.bruto << valor;
                } else if (tipo == QStringLiteral("PESO BASE DE CALCULO") ||
                           tipo == QStringLiteral("PESO BC")) {
                    out.base << valor;
                } else {
                    out.aferido << valor;
                }
                break;
            case dfe::TUnidMed::uM3:
                out.cubagem << valor;
                break;
            default:
                // The type is kept as written in the document, and the unit abbreviation is
                // attached because lines of this column can have different units.
                out.volumes.emplace_back(q.tpMed, valor + ' ' + dfe::UnidMedToSigla(q.cUnid));
                break;
        }
    }
    return out;
}

// Draws the cargo block in one of two layouts. From version 3 there are five columns of
// quantities; earlier versions narrow those five and add four for the insurance. The column lists
// are gathered first, since the longest one sets the height.
Band BlocoDadosNotaFiscal(const TDesenhoDACTe& g, const TCTe& c) {
    Band b;
    // The simplified form keeps the cargo at the top of the document, the others inside
    // infCTeNorm.
    const TInfCarga& carga = CTeSimplificado(c) ? c.infCarga() : c.infCTeNorm().infCarga();
    const TQuantidadesCarga qtd = QuantidadesCargaDACTe(carga);
    QStringList bruto = qtd.bruto, base = qtd.base, aferido = qtd.aferido, cubagem = qtd.cubagem;
    QStringList volumes;
    for (const auto& [tipo, valor] : qtd.volumes) {
        volumes << tipo + QStringLiteral(": ") + valor;
    }
    const bool v3 = c.infCTe().versao >= 3;
    QStringList seguradora, responsavel, apolice, averbacao;
    // From version 3 these four lists stay empty and add nothing to the height below.
    if (!v3) {
        for (int k = 0; k < c.infCTeNorm().seg().Count(); ++k) {
            const auto& s = c.infCTeNorm().seg().Items(k);
            seguradora << s.xSeg;
            responsavel << RspSegToDescricao(s.respSeg);
            apolice << s.nApol;
            averbacao << s.nAver;
        }
    }
    // Starts at 1 so that a block without quantities still has room for one line. The insurer list
    // stands for all four insurance lists, because each policy adds one entry to every one of
    // them.
    qsizetype maior = 1;
    for (const QStringList* l : {&bruto, &base, &aferido, &cubagem, &volumes, &seguradora}) {
        maior = std::max(maior, l->size());
    }
    // With three lines the columns take 28 and the block 26 + 28 + 14 = 68. The lines start at 38
    // and end at 66, which leaves 2 units at the bottom.
    const double colunas = maior * 9 + 1;
    const double altura = 26 + colunas + 14;
    b = g.Bloco(altura, QStringLiteral("rlb_04_DadosNotaFiscal"));
    g.Campo(b, 0, 0, 247, 26, QStringLiteral("PRODUTO PREDOMINANTE"), carga.proPred,
            QStringLiteral("proPred"));
    g.Campo(b, 247, 0, 247, 26, QStringLiteral("OUTRAS CARACTERÍSTICAS DA CARGA"), carga.xOutCat,
            QStringLiteral("xOutCat"));
    g.Campo(b, 494, 0, 247, 26, QStringLiteral("VALOR TOTAL DA MERCADORIA"),
            Valor("###,###,###,###,##0.00", carga.vCarga), QStringLiteral("vCarga"), HAlign::Right);
    b.Add(g.Linha(247, 0, 247, 26));
    b.Add(g.Linha(494, 0, 494, 26));
    b.Add(g.Linha(0, 26, W, 26));
    // Holds a pointer to the list and not a copy, so the lists above must outlive `cols`; a
    // temporary list must not be put here.
    struct Col {
        double x, w;
        QString titulo, nome;
        const QStringList* linhas;
    };
    std::vector<Col> cols;
    std::vector<double> separadores;
    // Each set of separators belongs to its own set of columns and is placed by hand, a few units
    // to the left of each column after the first. Moving a column means moving its separator too.
    if (v3) {
        cols = {
            {5, 100, QStringLiteral("PESO BRUTO (Kg)"), QStringLiteral("pesoBruto"), &bruto},
            {118, 100, QStringLiteral("PESO BASE CÁLC. (Kg)"), QStringLiteral("pesoBase"), &base},
            {232, 100, QStringLiteral("PESO AFERIDO (Kg)"), QStringLiteral("pesoAferido"),
             &aferido},
            {341, 100, QStringLiteral("CUBAGEM (M3)"), QStringLiteral("cubagem"), &cubagem},
            {456, 280, QStringLiteral("QTDE. VOLUMES (Unid)"), QStringLiteral("volumes"),
             &volumes}};
        separadores = {112, 224, 336, 448};
    } else {
        cols = {
            {3, 70, QStringLiteral("PESO BRUTO (Kg)"), QStringLiteral("pesoBruto"), &bruto},
            {77, 70, QStringLiteral("PESO BASE CÁLC. (Kg)"), QStringLiteral("pesoBase"), &base},
            {151, 70, QStringLiteral("PESO AFERIDO (Kg)"), QStringLiteral("pesoAferido"), &aferido},
            {225, 70, QStringLiteral("CUBAGEM (M3)"), QStringLiteral("cubagem"), &cubagem},
            {299, 140, QStringLiteral("QTDE. VOLUMES (Unid)"), QStringLiteral("volumes"), &volumes},
            {445, 70, QStringLiteral("NOME DA SEGURADORA"), QStringLiteral("xSeg"), &seguradora},
            {519, 70, QStringLiteral("RESPONSÁVEL"), QStringLiteral("respSeg"), &responsavel},
            {593, 70, QStringLiteral("NÚMERO DA APÓLICE"), QStringLiteral("nApol"), &apolice},
            {667, 72, QStringLiteral("NÚMERO DA AVERBAÇÃO"), QStringLiteral("nAver"), &averbacao}};
        separadores = {74, 148, 222, 296, 442, 516, 590, 664};
    }
    for (const Col& col : cols) {
        b.Add(g.Texto(col.x, 28, col.w, 9, col.titulo, TDesenhoDACTe::Fonte(5.5))
                  .Named(QStringLiteral("rotulo.") + col.nome));
        // The volumes column is the one aligned to the left, and it is recognised by its name, so
        // renaming it would also change its alignment.
        Coluna(b, g, col.x, 38, col.w, *col.linhas, col.nome,
               col.nome == QStringLiteral("volumes") ? HAlign::Left : HAlign::Right);
    }
    for (double x : separadores) {
        b.Add(g.Linha(x, 26, x, altura).Named(QStringLiteral("separadorCarga")));
    }
    return b;
}

// Lists the keys of the complemented CT-es in two halves. Up to version 3 there is a single key;
// later versions carry a list.
Band BlocoComplemento(const TDesenhoDACTe& g, const TCTe& c) {
    Band b;
    QStringList esquerda, direita;
    // Version 3 itself counts with the older ones here, while the cargo and tax blocks test for >=
    // 3 and count it with the newer ones.
    if (c.infCTe().versao <= 3) {
        esquerda << ChaveEmGrupos(c.infCteComp().chave);
    } else {
        // Keys alternate between the halves: positions 0, 2 and 4 go left, 1 and 3 go right.
        for (int k = 0; k < c.infCteComp10().Count(); ++k) {
            (k % 2 == 0 ? esquerda : direita) << ChaveEmGrupos(c.infCteComp10().Items(k).chCTe);
        }
    }
    // The left half gets the first key of each pair, so it is never shorter than the right and can
    // set the height alone. Five keys give three lines on the left and 24 + 27 + 4 = 55.
    const double altura = 24 + std::max<qsizetype>(1, esquerda.size()) * 9 + 4;
    b = g.BlocoTitulado(altura, QStringLiteral("rlb_05_Complemento"),
                        QStringLiteral("CT-e COMPLEMENTADO"));
    // Both halves get the caption, even when the right one has no key.
    for (const double x : {0.0, W / 2}) {
        b.Add(g.Texto(x + 3, 13, W / 2 - 6, 9, QStringLiteral("CHAVE DO CT-E COMPLEMENTADO"),
                      TDesenhoDACTe::Fonte(5.5)));
    }
    Coluna(b, g, 3, 23, W / 2 - 6, esquerda, QStringLiteral("complementadosEsquerda"));
    Coluna(b, g, W / 2 + 3, 23, W / 2 - 6, direita, QStringLiteral("complementadosDireita"));
    b.Add(g.Linha(W / 2, 12, W / 2, altura));
    return b;
}

// Draws one line per dangerous product. Each product adds one entry to all five lists, so line n
// of every column belongs to the same product; an empty field must still be added to keep them
// level.
Band BlocoProdutosPerigosos(const TDesenhoDACTe& g, const TCTe& c) {
    Band b;
    QStringList onu, nome, classe, grupo, qtd;
    const auto& peri = c.infCTeNorm().peri();
    for (int k = 0; k < peri.Count(); ++k) {
        onu << peri.Items(k).nONU;
        nome << peri.Items(k).xNomeAE;
        classe << peri.Items(k).xClaRisco;
        grupo << peri.Items(k).grEmb;
        qtd << peri.Items(k).qTotProd;
    }
    // Two products give 24 + 18 + 4 = 46; an empty list keeps the height of one line, 37.
    const double altura = 24 + std::max<qsizetype>(1, peri.Count()) * 9 + 4;
    b = g.BlocoTitulado(altura, QStringLiteral("rlb_06_ProdutosPerigosos"),
                        QStringLiteral("INFORMAÇÕES SOBRE OS PRODUTOS PERIGOSOS"));
    DesenharColunasDACTe(b, g,
                         {{0, 80, "NRO. ONU", "nONU", onu},
                          {80, 260, "NOME APROPRIADO", "xNomeAE", nome},
                          {340, 200, "CLASSE/SUBCLASSE E RISCO SUBSIDIÁRIO", "xClaRisco", classe},
                          {540, 90, "GRUPO DE EMBALAGEM", "grEmb", grupo},
                          {630, 111, "QTDE TOTAL PRODUTO", "qTotProd", qtd}},
                         altura);
    return b;
}

// Prints quantity and description as one wrapped text, so the block grows with the description and
// its height has to be measured before the band is opened.
Band BlocoPrestacaoServico(const TDesenhoDACTe& g, const TCTe& c) {
    Band b;
    const TInfServico& s = c.infCTeNorm().infServico();
    // A zero quantity is left blank. The description follows 25 spaces after the quantity and not
    // at a fixed position, so where it starts shifts with the length of the number.
    const QString linha = QStringLiteral("  ") +
                          (s.qCarga.IsZero() ? QString() : Valor(",0.0000", s.qCarga)) +
                          QString(25, ' ') + s.xDescServ;
    // Measured with the same font and width as the text drawn below. If one of the two is changed
    // alone, the text no longer matches the height reserved for it. The minimum of 10 keeps one
    // line for a short text.
    const double hTexto = std::max(10.0, g.Altura(TDesenhoDACTe::Memo(6.5), W - 6, linha));
    const double altura = 24 + hTexto + 4;
    b = g.BlocoTitulado(altura, QStringLiteral("rlb_CTeOS_PrestacaoServico"),
                        QStringLiteral("INFORMAÇÕES DA PRESTAÇÃO DO SERVIÇO"));
    b.Add(g.Texto(3, 13, 100, 9, QStringLiteral("QUANTIDADE"), TDesenhoDACTe::Fonte(5.5)));
    b.Add(g.Texto(120, 13, 400, 9, QStringLiteral("DESCRIÇÃO DOS SERVIÇOS PRESTADOS"),
                  TDesenhoDACTe::Fonte(5.5)));
    b.Add(g.Texto(3, 23, W - 6, hTexto, linha, TDesenhoDACTe::Memo(6.5)).Named("servico"));
    return b;
}

// Collects the price components in document order. In the simplified form each `det` has its own
// list and they are appended one after another, so a name found in two of them appears twice and
// isn't summed.
std::vector<TComponenteDACTe> ComponentesDACTe(const TCTe& c) {
    std::vector<TComponenteDACTe> out;
    const auto acrescentar = [&](const TCompCollection& lista) {
        for (int k = 0; k < lista.Count(); ++k) {
            out.push_back({lista.Items(k).xNome, lista.Items(k).vComp});
        }
    };
    if (CTeSimplificado(c)) {
        for (int d = 0; d < c.det().Count(); ++d) {
            acrescentar(c.det().Items(d).Comp());
        }
    } else {
        acrescentar(c.vPrest().Comp());
    }
    return out;
}

// Turns the ICMS group of the current tax situation into ready texts for the tax row. A value that
// a situation doesn't have stays an empty string, so its box prints blank instead of 0.00.
// Situations without a case leave all five empty.
TICMSDACTe ValoresICMSDACTe(const TCTe& c) {
    const TICMS& icms = c.imp().ICMS();
    const bool v3 = c.infCTe().versao >= 3;
    TICMSDACTe out;
    // References to the members of `out`, so the lambda and the cases below write straight into
    // the result.
    QString &bc = out.bc, &aliq = out.aliq, &vicms = out.vicms, &red = out.red, &st = out.st;
    const auto A = [](Currency v) { return Valor("###,###,##0.00", v); };
    const auto B = [](Currency v) { return Valor("#,##0.00", v); };
    // The base, the rate and the tax of a situation, the tax in the format given.
    const auto linha = [&](Currency vBC, Currency pICMS, const QString& valor) {
        bc = A(vBC);
        aliq = B(pICMS);
        vicms = valor;
    };
    switch (icms.SituTrib) {
        // No reduction is set in this case, so that box stays blank. The tax amount uses the
        // shorter pattern B here and in cst20, and pattern A in the other cases.
        case dfe::TCSTIcms::cst00:
            linha(icms.ICMS00().vBC, icms.ICMS00().pICMS, B(icms.ICMS00().vICMS));
            break;
        case dfe::TCSTIcms::cst20:
            linha(icms.ICMS20().vBC, icms.ICMS20().pICMS, B(icms.ICMS20().vICMS));
            red = B(icms.ICMS20().pRedBC);
            break;
        case dfe::TCSTIcms::cst60:
            // From 3.00 the retained tax shows as the ICMS, before it as the ICMS ST.
            linha(icms.ICMS60().vBCSTRet, icms.ICMS60().pICMSSTRet,
                  v3 ? A(icms.ICMS60().vICMSSTRet) : QString());
            if (!v3) {
                st = A(icms.ICMS60().vICMSSTRet);
            }
            break;
        case dfe::TCSTIcms::cst90:
            linha(icms.ICMS90().vBC, icms.ICMS90().pICMS, A(icms.ICMS90().vICMS));
            red = B(icms.ICMS90().pRedBC);
            break;
        case dfe::TCSTIcms::cstICMSOutraUF:
            linha(icms.ICMSOutraUF().vBCOutraUF, icms.ICMSOutraUF().pICMSOutraUF,
                  A(icms.ICMSOutraUF().vICMSOutraUF));
            red = B(icms.ICMSOutraUF().pRedBCOutraUF);
            break;
        default:
            break;
    }
    return out;
}

// Draws the components and totals (12 to 62), then the tax heading and row (62 to 99). The height
// comes from the caller, and it has to be more than 99 for model 67, whose federal tax boxes take
// the space from 99 to `altura`.
Band BlocoValorPrestacao(const TDesenhoDACTe& g, const TCTe& c, double altura) {
    Band b;
    b = g.BlocoTitulado(altura, QStringLiteral("rlb_06_ValorPrestacao"),
                        QStringLiteral("COMPONENTES DO VALOR DA PRESTAÇÃO DE SERVIÇO"));
    // Components: three column pairs, n-th in column n mod 3.
    const std::vector<TComponenteDACTe> comps = ComponentesDACTe(c);
    QStringList nomes[3], valores[3];
    // Twelve components make four lines in each of the three pairs, which end at 23 + 4 * 9 + 1 =
    // 60, just above the rule at 62. A fifth line would run into the tax heading, so components
    // after the twelfth aren't listed. Index 4 goes to pair 1, second line.
    for (size_t n = 0; n < comps.size() && n < 12; ++n) {
        nomes[n % 3] << comps[n].nome;
        valores[n % 3] << Valor("#,###,###,##0.00", comps[n].valor);
    }
    for (int col = 0; col < 3; ++col) {
        // Each pair is 160 wide, so the third one ends at 480, where the totals begin.
        const double x = col * 160;
        b.Add(g.Texto(x + 3, 13, 90, 9, QStringLiteral("NOME"), TDesenhoDACTe::Fonte(5.5)));
        b.Add(g.Texto(x + 95, 13, 62, 9, QStringLiteral("VALOR"),
                      TDesenhoDACTe::Fonte(5.5, false, HAlign::Right)));
        Coluna(b, g, x + 3, 23, 90, nomes[col], QStringLiteral("compNome%1").arg(col));
        Coluna(b, g, x + 95, 23, 62, valores[col], QStringLiteral("compValor%1").arg(col),
               HAlign::Right);
        b.Add(g.Linha(x + 160, 12, x + 160, 62));
    }
    // The simplified form keeps its totals in total(), and the amount receivable has a different
    // name there: vTRec in place of vRec. Both are read from the document and not added up from
    // the components listed.
    const bool simp = CTeSimplificado(c);
    g.Campo(b, 480, 12, 261, 25, QStringLiteral("VALOR TOTAL DO SERVIÇO"),
            Valor("#,###,###,###,##0.00", simp ? c.total().vTPrest : c.vPrest().vTPrest),
            QStringLiteral("vTPrest"), HAlign::Right);
    b.Add(g.Linha(480, 37, W, 37));
    g.Campo(b, 480, 37, 261, 25, QStringLiteral("VALOR A RECEBER"),
            Valor("#,###,###,###,##0.00", simp ? c.total().vTRec : c.vPrest().vRec),
            QStringLiteral("vRec"), HAlign::Right);
    // Tax.
    b.Add(g.Linha(0, 62, W, 62));
    b.Add(g.Texto(0, 63, W, 9, QStringLiteral("INFORMAÇÕES RELATIVAS AO IMPOSTO"),
                  TDesenhoDACTe::Fonte(6.5, true, HAlign::Center)));
    b.Add(g.Linha(0, 73, W, 73));
    const TICMS& icms = c.imp().ICMS();
    const bool v3 = c.infCTe().versao >= 3;
    const TICMSDACTe imposto = ValoresICMSDACTe(c);
    const QString &bc = imposto.bc, &aliq = imposto.aliq, &vicms = imposto.vicms,
                  &red = imposto.red, &st = imposto.st;
    const double yt = 73;
    g.Campo(b, 0, yt, 210, 26, QStringLiteral("SITUAÇÃO TRIBUTÁRIA"),
            dfe::CSTIcmsToDescricao(icms.SituTrib), QStringLiteral("situacao"));
    g.Campo(b, 210, yt, 130, 26, QStringLiteral("BASE DE CÁLCULO"), bc, QStringLiteral("vBC"),
            HAlign::Right);
    g.Campo(b, 340, yt, 110, 26, QStringLiteral("ALÍQ. ICMS"), aliq, QStringLiteral("pICMS"),
            HAlign::Right);
    g.Campo(b, 450, yt, 136, 26, QStringLiteral("VALOR ICMS"), vicms, QStringLiteral("vICMS"),
            HAlign::Right);
    for (const double x : {210.0, 340.0, 450.0}) {
        b.Add(g.Linha(x, yt, x, yt + 26));
    }
    // From version 3 the row ends with the reduction box, 652 + 89 = 741. Before it the reduction
    // is moved left and ends at 664, which leaves 77 units for the ICMS ST; that matches
    // ValoresICMSDACTe, which fills `st` for versions below 3.
    if (v3) {
        b.Add(g.Linha(650, yt, 650, yt + 26).Named(QStringLiteral("separadorReducao")));
        g.Campo(b, 652, yt, 89, 26, QStringLiteral("% RED.BC.CALC."), red, QStringLiteral("pRedBC"),
                HAlign::Right);
    } else {
        b.Add(g.Linha(586, yt, 586, yt + 26).Named(QStringLiteral("separadorReducao")));
        g.Campo(b, 588, yt, 76, 26, QStringLiteral("% RED.BC.CALC."), red, QStringLiteral("pRedBC"),
                HAlign::Right);
        b.Add(g.Linha(664, yt, 664, yt + 26));
        g.Campo(b, 664, yt, 77, 26, QStringLiteral("ICMS ST"), st, QStringLiteral("vICMSST"),
                HAlign::Right);
    }
    // Model 67 adds a row with five federal amounts, in equal boxes that reach down to the end of
    // the block.
    if (c.ide().modelo == 67) {
        const double yf = yt + 26;
        b.Add(g.Linha(0, yf, W, yf));
        const TinfTribFed& f = c.imp().infTribFed();
        // Each box where the one before it ends.
        const double w = W / 5, x1 = w, x2 = x1 + w, x3 = x2 + w, x4 = x3 + w;
        const auto valor = [](Currency v) { return Valor("#,###,###,###,##0.00", v); };
        DesenharCaixasDACTe(b, g, yf, altura - yf, altura,
                            {{0, w, "VALOR DO PIS", "vPIS", valor(f.vPIS)},
                             {x1, w, "VALOR COFINS", "vCOFINS", valor(f.vCOFINS)},
                             {x2, w, "VALOR DO IMPOSTO DE RENDA", "vIR", valor(f.vIR)},
                             {x3, w, "VALOR DO INSS", "vINSS", valor(f.vINSS)},
                             {x4, w, "VALOR DO CSLL", "vCSLL", valor(f.vCSLL)}},
                            HAlign::Right);
    }
    return b;
}

// Shows the number and key of the CT-e that this one cancels or replaces. A cancellation uses just
// the left half; any other type is treated as a replacement and also shows the cancelling CT-e on
// the right.
Band BlocoAnuladoSubstituido(const TDesenhoDACTe& g, const TCTe& c) {
    Band b;
    const QString k = c.ide().modelo == 67 ? QStringLiteral("CT-E OS") : QStringLiteral("CT-E");
    // The number comes out of the key itself and is padded with spaces to 17 characters, so a
    // number of 9 characters gets 8 spaces before the key. Lining up by spaces depends on a font
    // with equal character widths, hence Fixa.
    const auto linha = [](const QString& chave) {
        return NumeroDaChave(chave).leftJustified(17, ' ') + ChaveEmGrupos(chave);
    };
    const QString numero = QStringLiteral("NÚMERO").leftJustified(24, ' ');
    QString rotuloEsq, esquerda, rotuloDir, direita;
    if (c.ide().tpCTe == TTipoCTe::tcAnulacao) {
        rotuloEsq = numero + QStringLiteral("CHAVE  ") + k + QStringLiteral("  ANULADO");
        esquerda = linha(c.infCteAnu().chCTe);
    } else {
        rotuloEsq = numero + QStringLiteral("CHAVE  ") + k + QStringLiteral("  SUBSTITUÍDO");
        esquerda = linha(c.infCTeNorm().infCteSub().chCte);
        rotuloDir = numero + QStringLiteral("CHAVE  ") + k + QStringLiteral("  DE ANULAÇÃO");
        direita = linha(c.infCTeNorm().infCteSub().refCteAnu);
    }
    const double altura = 24 + 9 + 4;
    b = g.BlocoTitulado(altura, QStringLiteral("rlb_Cte_Anulado_Substituido"),
                        QStringLiteral("CT-e  ANULADO / SUBSTITUÍDO"));
    b.Add(g.Texto(3, 13, W / 2 - 6, 9, rotuloEsq, TDesenhoDACTe::Fixa(5.5)).Named("rotuloAnulado"));
    b.Add(g.Texto(3, 23, W / 2 - 6, 10, esquerda, TDesenhoDACTe::Fixa(5.5)).Named("anulado"));
    // The caption decides whether the right half is drawn, not the key, so a replacement without a
    // cancelling key still gets the caption and the divider.
    if (!rotuloDir.isEmpty()) {
        b.Add(g.Texto(W / 2 + 3, 13, W / 2 - 6, 9, rotuloDir, TDesenhoDACTe::Fixa(5.5))
                  .Named("rotuloAnulacao"));
        b.Add(g.Texto(W / 2 + 3, 23, W / 2 - 6, 10, direita, TDesenhoDACTe::Fixa(5.5))
                  .Named("anulacao"));
        b.Add(g.Linha(W / 2, 12, W / 2, altura));
    }
    return b;
}

// Origin and destination have one line each, while the passage column can have many, so the number
// of passages alone sets the height.
Band BlocoFluxoCarga(const TDesenhoDACTe& g, const TCTe& c) {
    Band b;
    const TFluxo& f = c.Compl().fluxo();
    QStringList passagem;
    for (int k = 0; k < f.pass().Count(); ++k) {
        passagem << f.pass().Items(k).xPass;
    }
    const double altura = 24 + std::max<qsizetype>(1, passagem.size()) * 9 + 4;
    b = g.BlocoTitulado(altura, QStringLiteral("rlb_Fluxo_Carga"),
                        QStringLiteral("PREVISÃO DO FLUXO DA CARGA"));
    const double w = W / 3;
    // The titles are long for a third of the width, so they are set at 4.5 here. `ate` is the full
    // block height, which takes the separators to the bottom.
    DesenharColunasDACTe(
        b, g,
        {{0, w, "SIGLA/CÓD. INT. DA FILIAL/PORTO/ESTAÇÃO/AEROPORTO DE ORIGEM", "xOrig", {f.xOrig}},
         {w, w, "SIGLA/CÓD. INT. DA FILIAL/PORTO/ESTAÇÃO/AEROPORTO DE PASSAGEM", "xPass", passagem},
         {2 * w,
          w,
          "SIGLA/CÓD. INT. DA FILIAL/PORTO/ESTAÇÃO/AEROPORTO DE DESTINO",
          "xDest",
          {f.xDest}}},
        altura, 4.5);
    return b;
}

// Draws one line per new vehicle. All five lists get an entry for each vehicle, so the chassis
// list can stand for the others when the height is worked out.
Band BlocoVeiculosNovos(const TDesenhoDACTe& g, const TCTe& c) {
    Band b;
    QStringList chassi, cor, modelo, unitario, frete;
    // Four fixed decimals guarantee a decimal point, so the zeros removed are decimals and not
    // part of the whole number: 1500.5000 becomes 1500,5, 1500.0000 becomes 1500 and 0.0000
    // becomes 0.
    const auto simples = [](Currency v) {
        // Plain decimals: "," as decimal separator, no grouping, no fixed places.
        return QString::number(v.ToDouble(), 'f', 4)
            .remove(QRegularExpression(QStringLiteral("\\.?0+$")))
            .replace('.', ',');
    };
    const auto& veic = c.infCTeNorm().veicNovos();
    for (int k = 0; k < veic.Count(); ++k) {
        const auto& v = veic.Items(k);
        chassi << v.chassi;
        cor << v.cCor + QStringLiteral(" - ") + v.xCor;
        modelo << v.cMod;
        unitario << simples(v.vUnit);
        frete << simples(v.vFrete);
    }
    // Two vehicles give 2 * 9 + 1 = 19 and a block of 23 + 19 + 5 = 47. The separators are drawn
    // to `altura - 1`, one unit short of the bottom.
    const double hChassi = std::max<qsizetype>(1, chassi.size()) * 9 + 1;
    const double altura = 23 + hChassi + 5;
    b = g.BlocoTitulado(altura, QStringLiteral("rlb_06_VeiculosNovos"),
                        QStringLiteral("INFORMAÇÕES SOBRE OS VEÍCULOS NOVOS TRANSPORTADOS"));
    DesenharColunasDACTe(b, g,
                         {{0, 190, "CHASSI", "chassi", chassi},
                          {190, 150, "COR", "cor", cor},
                          {340, 170, "MARCA/MODELO", "cMod", modelo},
                          {510, 116, "VR. UNIT. DO VEÍCULO", "vUnit", unitario},
                          {626, 115, "FRETE UNITARIO", "vFrete", frete}},
                         altura - 1);
    return b;
}

// Lists the insurance policies with the responsible party, the insurer and the policy number, one
// line per policy. Every pass adds to all three lists, whichever case is taken, so the columns
// stay level.
Band BlocoSeguradora(const TDesenhoDACTe& g, const TCTe& c) {
    Band b;
    QStringList resp, nome, apolice;
    const auto& seg = c.infCTeNorm().seg();
    for (int k = 0; k < seg.Count(); ++k) {
        const auto& s = seg.Items(k);
        // These labels are written here and are separate from RspSegToDescricao, which the cargo
        // block uses for the same field. Any value not named in a case is shown as Tomador, so a
        // new kind of responsible party needs its own case.
        switch (s.respSeg) {
            case TRspSeg::rsRemetente:
                resp << QStringLiteral("Remetente");
                break;
            case TRspSeg::rsExpedidor:
                resp << QStringLiteral("Expedidor");
                break;
            case TRspSeg::rsRecebedor:
                resp << QStringLiteral("Recebedor");
                break;
            case TRspSeg::rsDestinatario:
                resp << QStringLiteral("Destinatário");
                break;
            case TRspSeg::rsEmitenteCTe:
                resp << QStringLiteral("Emitente");
                break;
            default:
                resp << QStringLiteral("Tomador");
                break;
        }
        nome << s.xSeg;
        apolice << s.nApol;
    }
    const double altura = 24 + std::max<qsizetype>(1, seg.Count()) * 9 + 4;
    b = g.BlocoTitulado(altura, QStringLiteral("rlb_Dados_Seguradora"),
                        QStringLiteral("SEGURO DA VIAGEM"));
    const double w = W / 3;
    DesenharColunasDACTe(b, g,
                         {{0, w, "RESPONSÁVEL", "respSeg", resp},
                          {w, w, "NOME DA SEGURADORA", "xSeg", nome},
                          {2 * w, w, "NÚMERO DA APÓLICE", "nApol", apolice}},
                         altura);
    return b;
}

// Draws a slice of the document table, `quantas` rows starting at row `primeira`, so a long table
// can be spread over several blocks. A row holds up to two documents: the fields ending in _1 go
// to the left half and those ending in _2 to the right.
Band BlocoDocumentos(const TDesenhoDACTe& g, const TTitulosDocumentos& titulos,
                     const platform::report::ReportDataset& cds, int primeira, int quantas) {
    Band b;
    QStringList esquerda, direita;
    // Also stops at the end of the table, so the last slice may ask for more rows than remain. A
    // start past the end gives a block with titles and no lines.
    for (int r = primeira; r < primeira + quantas && r < cds.RowCount(); ++r) {
        const auto campo = [&](const char* nome) { return cds.Value(r, nome).toString(); };
        const QString e =
            LinhaDocumentoA4(campo("TIPO_1"), campo("CNPJCPF_1"), campo("DOCUMENTO_1"));
        const QString d =
            LinhaDocumentoA4(campo("TIPO_2"), campo("CNPJCPF_2"), campo("DOCUMENTO_2"));
        // Empty lines are dropped on each side separately, so a half closes up without gaps and
        // its lines need not stand beside those from the same row.
        if (!e.isEmpty()) {
            esquerda << e;
        }
        if (!d.isEmpty()) {
            direita << d;
        }
    }
    // This list counts 12 units per line, not the 9 of Coluna. Five documents on the longer side
    // give 70 and a block of 94; with none it is 34. The text starts at 23, so one unit is left
    // below the longer half.
    const double hEsq = esquerda.size() * 12 + 10;
    const double hDir = direita.size() * 12 + 10;
    const double altura = 24 + std::max(hEsq, hDir);
    b = g.BlocoTitulado(altura, QStringLiteral("rlb_07_HeaderItens"),
                        QStringLiteral("DOCUMENTOS ORIGINÁRIOS"));
    // The titles of the second and third columns come from the caller, so they can follow the kind
    // of documents listed; both halves repeat them.
    for (const double x : {0.0, W / 2}) {
        b.Add(g.Texto(x + 3, 13, 60, 9, QStringLiteral("TP DOC."), TDesenhoDACTe::Fonte(5.5)));
        b.Add(g.Texto(x + 80, 13, 150, 9, titulos.cnpjcpf, TDesenhoDACTe::Fonte(5.5))
                  .Named(QStringLiteral("tituloCNPJCPF")));
        b.Add(g.Texto(x + 235, 13, 130, 9, titulos.documento, TDesenhoDACTe::Fonte(5.5))
                  .Named(QStringLiteral("tituloDocumento")));
    }
    b.Add(g.Texto(3, 23, W / 2 - 6, hEsq, esquerda.join('\n'), TDesenhoDACTe::Fixa(5))
              .Named(QStringLiteral("documentosEsquerda")));
    b.Add(g.Texto(W / 2 + 3, 23, W / 2 - 6, hDir, direita.join('\n'), TDesenhoDACTe::Fixa(5))
              .Named(QStringLiteral("documentosDireita")));
    b.Add(g.Linha(W / 2, 12, W / 2, altura).Named(QStringLiteral("divisorDocumentos")));
    return b;
}

// Stacks `origem` under `destino`. `origem` must be a different band, because its elements are
// walked while new ones are added to `destino`.
void AnexarBanda(Band& destino, const Band& origem) {
    // Read once before the loop, so all elements move down by the same amount: onto a band of 185,
    // an element at 26 lands at 211.
    const double topo = destino.height;
    // Each element is taken by value, so it can be shifted and moved on while `origem` stays as it
    // was.
    for (platform::report::Element e : origem.elements) {
        e.rect.translate(0, topo);
        destino.Add(std::move(e));
    }
    // Grows after the elements are placed, which makes the next band appended start below this
    // one.
    destino.height += origem.height;
}

}  // namespace transport::cte
