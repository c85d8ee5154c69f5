/*
 * Builds the printed check of fiscal entries for incoming notes, outgoing notes or ECF records,
 * together with the filter tab that requests it. CriarRelatorio reads the filters, runs the query,
 * composes the title and hands the rows to Carregar, which picks the layout and fills the matching
 * dataset. Layout and data meet only by name: the dataset name and each bracketed field of a
 * column must exist on both sides. For the notes, kValoresNota ties together the columns, the day
 * sums and the dataset fields, so its order also fixes the order in which row values are appended.
 */
#include "finance/reports/ui/frm_rel_conferencia_lancamento.h"

#include "finance/reports/ui/leiaute_relatorios.h"
#include "finance/reports/ui/passos_relatorio.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/display_format.h"
#include "platform/report/report_dataset.h"
#include "platform/ui/editor_data.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace finance {

using namespace leiaute;
using platform::report::ReportDataset;

namespace {

// The money columns of a note line, each with its cash and credit share.
const char* const kValoresNota[] = {"VL_CONTABIL", "VL_ICMS_BC", "VL_ICMS_IMPOSTO",
                                    "VL_ISENTAS",  "VL_ST",      "VL_OUTRAS"};

// Lays the columns out from left to right, with x as the left edge of the next one. Exits carry an
// extra species column of 7, which pushes everything after it to the right and leaves less room
// for the money columns.
QVector<TColuna> ColunasNotas(bool Saidas) {
    const QString m = QStringLiteral(",0.00");
    QVector<TColuna> c{{0, 13, QStringLiteral("Data"), "[DT_REFERENCIA]", "dd/mm/yyyy"},
                       {13, 11, QString::fromUtf8("Lanç."), "[ID_NF]", "0000000"}};
    double x = 24;
    if (Saidas) {
        c.append({x, 7, QString(), "[ESPECIE]", {}});
        x += 7;
    }
    c.append({x, 4, QStringLiteral("P"), "[A_PRAZO]", {}});
    x += 4;
    c.append({x, 15, QString::fromUtf8("Número"), "[NUMERO]", "000000000"});
    x += 15;
    c.append({x, 8, QString::fromUtf8("Série"), "[SERIE]", {}});
    x += 8;
    c.append({x, 8, QStringLiteral("Doc"), "[TIPO_DOCUMENTO]", {}});
    x += 8;
    c.append({x, 9, QStringLiteral("CFOP"), "[CFOP]", {}});
    x += 9;
    // The six money columns share what is left of the 190 width after reserving 12 for the rate.
    // Entries arrive here with x = 68, giving 110 / 6, about 18.3 each; exits with x = 75, giving
    // 103 / 6, about 17.2. Either way the last column ends at 190, so a change to a fixed width
    // above is absorbed here.
    const double largura = (190 - x - 12) / 6.0;
    // These captions pair by index with kValoresNota; reordering one list without the other would
    // print a heading over the wrong amounts.
    const QStringList titulos{QString::fromUtf8("Vl.Contábil"), QStringLiteral("Vl.BC"),
                              QStringLiteral("Imposto"),        QStringLiteral("Vl.Isentas"),
                              QStringLiteral("Vl.ST"),          QStringLiteral("VL.Outras")};
    for (int i = 0; i < 6; ++i) {
        // The rate goes between the base and the tax, the third money column. It is bound to
        // preformatted text, so it takes no number mask, and it is not in kValoresNota, so the day
        // lines put no sum under it.
        if (i == 2) {
            c.append({x, 12, QString::fromUtf8("Alíquota"), "[calcAliquota]", {}, true});
            x += 12;
        }
        c.append({x, largura, titulos[i],
                  QStringLiteral("[%1]").arg(QLatin1String(kValoresNota[i])), m, true});
        x += largura;
    }
    return c;
}

// A footer line of the day: its caption and the sums of the given suffix under the columns.
void LinhaDia(Band& b, double y, const QVector<TColuna>& Colunas, const QString& Legenda,
              const QString& Sufixo) {
    b.Add(Element::Text(0, y, 70, 4, Legenda, Estilo(6.5, true)));
    for (const TColuna& c : Colunas)
        for (const char* campo : kValoresNota)
            if (c.campo == QStringLiteral("[%1]").arg(QLatin1String(campo))) {
                TColuna t = c;
                // The suffix goes inside the brackets to name an aggregate instead of the row
                // field: column [VL_ST] with suffix Prazo prints [VL_STPrazo]. Taking the geometry
                // from the column itself keeps each sum aligned under its amounts for both entries
                // and exits.
                b.Add(Celula(t, y, QStringLiteral("[%1%2]").arg(QLatin1String(campo), Sufixo),
                             Estilo(6.5, true)));
            }
}

}  // namespace

// Entries and exits share this definition and differ only in the report name and the column set.
// The dataset name and the calc fields used here must match what Carregar fills.
ReportDefinition TdmRelatorioConferenciaLancamentos::Notas(bool Saidas) {
    ReportDefinition r;
    r.name = Saidas ? QStringLiteral("relSaidas") : QStringLiteral("relEntradas");
    Cabecalho(r, 190, {});
    const QVector<TColuna> colunas = ColunasNotas(Saidas);
    platform::report::DataBand d = Linhas(QStringLiteral("DBLancamentos"), colunas, 190, 6.5);
    platform::report::Group g;
    g.field = QStringLiteral("DT_REFERENCIA");
    for (const char* campo : kValoresNota)
        for (const char* sufixo : {"Vista", "Prazo", "Geral"}) {
            const QString nome = QLatin1String(campo) + QLatin1String(sufixo);
            // Creates three sums for each money field. VL_STVista sums calcVL_STVista and
            // VL_STPrazo sums calcVL_STPrazo, while VL_STGeral sums the plain VL_ST. The aggregate
            // names must equal the field plus suffix that LinhaDia prints.
            g.aggregates.push_back({nome,
                                    AggregateKind::Sum,
                                    QString::fromLatin1(sufixo) == QLatin1String("Geral")
                                        ? QLatin1String(campo)
                                        : QStringLiteral("calc") + nome,
                                    {}});
        }
    // Holds the rule and three lines starting at 1, 5 and 9; the last caption is 4 high and ends
    // at 13, so another line would need a taller footer.
    g.footer.height = 14;
    g.footer.Add(Element::Line(0, 0.5, 190, 0.5, 0.2));
    LinhaDia(g.footer, 1, colunas, QStringLiteral("Total a vista do dia [DT_REFERENCIA]:"),
             QStringLiteral("Vista"));
    LinhaDia(g.footer, 5, colunas, QStringLiteral("Total a prazo do dia [DT_REFERENCIA]:"),
             QStringLiteral("Prazo"));
    LinhaDia(g.footer, 9, colunas, QStringLiteral("Total a geral do dia [DT_REFERENCIA]:"),
             QStringLiteral("Geral"));
    // The group is moved into the band and the band into the report, so both have to be complete
    // by this point.
    d.groups.push_back(std::move(g));
    r.masters.push_back(std::move(d));
    Rodape(r, 190);
    return r;
}

// Landscape layout with a single flat list and no groups or sums. The identifying pairs and the
// rate are bound to calc fields that Carregar composes as text, because one cell shows two values
// or a suffixed one.
ReportDefinition TdmRelatorioConferenciaLancamentos::ECF() {
    ReportDefinition r;
    r.name = QStringLiteral("relECF");
    r.page.width = 297;
    r.page.height = 210;
    Cabecalho(r, 277, {});
    const QString m = QStringLiteral(",0.00");
    // The columns touch: each start plus its width is the next start, as in 62 + 44 = 106, and the
    // last ends at 257 + 20 = 277, the width given to the header and footer. Widening one means
    // shifting all those after it.
    static const QVector<TColuna> colunas{
        {0, 16, QStringLiteral("Data"), "[DT_EMISSAO]", "dd/mm/yyyy"},
        {16, 9, QStringLiteral("ECF"), "[calcECF]", {}},
        {25, 11, QStringLiteral("Red.Z"), "[CONTADOR_REDUCAO]", "00000"},
        {36, 26, QStringLiteral("Coo Inicial/Final"), "[calcCOO]", {}},
        {62, 44, QStringLiteral("GT Inicial/Final"), "[calcGT]", {}},
        {106, 16, QStringLiteral("Vl.Descontos"), "[VL_DESCONTOS]", m, true},
        {122, 16, QStringLiteral("Vl.Cancelam."), "[VL_CANCELAMENTOS]", m, true},
        {138, 14, QStringLiteral("Vl.ISS"), "[VL_ISS]", m, true},
        {152, 20, QString::fromUtf8("Vl.Vl.Contábil"), "[VL_VENDALIQUIDA]", m, true},
        {172, 16, QStringLiteral("Vl.Isentas"), "[VL_ISENTAS]", m, true},
        {188, 20, QStringLiteral("Vl.N.Tributadas"), "[VL_NTRIBUTADAS]", m, true},
        {208, 15, QStringLiteral("Vl.ST"), "[VL_ST]", m, true},
        {223, 14, QString::fromUtf8("Alíquota"), "[calcAliquota]", {}, true},
        {237, 20, QStringLiteral("Vl. BC"), "[VL_ICMS_BC]", m, true},
        {257, 20, QStringLiteral("Vl.ICMS"), "[VL_ICMS_IMPOSTO]", m, true}};
    r.masters.push_back(Linhas(QStringLiteral("DBLancamentosECF"), colunas, 277, 6.5));
    Rodape(r, 277);
    return r;
}

// Pairs one layout with one dataset according to Tipo; only the matching list of the data, Notas
// or Cupons, is read. The company dataset is added for every type.
framework::TRelatorioPtr TdmRelatorioConferenciaLancamentos::Carregar(
    const TDadosConferenciaLancamentos& d, TTipoConferenciaLancamentos Tipo,
    const QString& Titulo) const {
    auto r = std::make_shared<framework::TRelatorio>();
    auto empresa = DadosEmpresa(d.RazaoSocial, d.Endereco, d.Numero, d.Complemento);
    r->Dados.Add(empresa);
    // Renders a rate as text, so 18 becomes "18,00 %". A null rate gives an empty cell instead of
    // a lone percent sign.
    const auto taxa = [](const QVariant& v) {
        return v.isNull() ? QString()
                          : platform::report::FormatDisplayValue(
                                v, QStringLiteral(",0.00"), {},
                                platform::base::TFormatSettings::Brazilian()) +
                                QStringLiteral(" %");
    };
    // Pads to six digits, so 123 becomes 000123; longer numbers keep all their digits and null
    // becomes empty text.
    const auto seis = [](const QVariant& v) {
        return v.isNull() ? QString()
                          : QStringLiteral("%1").arg(v.toLongLong(), 6, 10, QLatin1Char('0'));
    };
    switch (Tipo) {
        case TTipoConferenciaLancamentos::tlEntradas:
        case TTipoConferenciaLancamentos::tlSaidas: {
            r->Definicao = Notas(Tipo == TTipoConferenciaLancamentos::tlSaidas);
            // Rows are appended by position, so this list and linha below must stay in step: ten
            // descriptive fields, the six amounts, then a cash and credit pair for each amount, 28
            // in all.
            QStringList campos{"ID_NF",    "DT_REFERENCIA",  "A_PRAZO", "NUMERO",
                               "SERIE",    "TIPO_DOCUMENTO", "CFOP",    "ESPECIE",
                               "ALIQUOTA", "calcAliquota"};
            for (const char* c : kValoresNota)
                campos << QLatin1String(c);
            for (const char* c : kValoresNota)
                campos << QStringLiteral("calc%1Vista").arg(QLatin1String(c))
                       << QStringLiteral("calc%1Prazo").arg(QLatin1String(c));
            auto notas = std::make_shared<ReportDataset>(QStringLiteral("DBLancamentos"), campos);
            for (const TLancamentoNota& n : d.Notas) {
                // Same order as kValoresNota, since the field names for these values come from
                // that array.
                const QVariantList valores{
                    n.ValorContabil,          n.BaseICMS, n.ValorICMS, n.Isentas,
                    n.SubstituicaoTributaria, n.Outras};
                QVariantList linha{n.IdNota,          n.Referencia,    n.APrazo, n.Numero,
                                   n.Serie.trimmed(), n.TipoDocumento, n.CFOP,   n.Especie,
                                   n.Aliquota,        taxa(n.Aliquota)};
                // Appends the six amounts as separate cells, not as one nested list.
                linha << valores;
                // A sale on credit counts in the credit line, any other in the cash line.
                const bool prazo = n.APrazo.trimmed() == QLatin1String("S");
                // Each amount goes into one half of its pair and the other half stays null. A
                // credit note of 50 yields null for Vista and 50 for Prazo, so it counts in the
                // credit and general sums but not in the cash one.
                for (const QVariant& v : valores)
                    linha << (prazo ? QVariant() : v) << (prazo ? v : QVariant());
                notas->AppendRow(linha);
            }
            r->Dados.Add(notas);
            break;
        }
        case TTipoConferenciaLancamentos::tlECF: {
            r->Definicao = ECF();
            // The fifteen names follow the order of the values in AppendRow below; a new field
            // needs the same position in both.
            auto cupons = std::make_shared<ReportDataset>(
                QStringLiteral("DBLancamentosECF"),
                QStringList{"DT_EMISSAO", "calcECF", "CONTADOR_REDUCAO", "calcCOO", "calcGT",
                            "VL_DESCONTOS", "VL_CANCELAMENTOS", "VL_ISS", "VL_VENDALIQUIDA",
                            "VL_ISENTAS", "VL_NTRIBUTADAS", "VL_ST", "calcAliquota", "VL_ICMS_BC",
                            "VL_ICMS_IMPOSTO"});
            const auto dinheiro = [](const QVariant& v) {
                return platform::report::FormatDisplayValue(
                    v, QStringLiteral(",0.00"), {}, platform::base::TFormatSettings::Brazilian());
            };
            for (const TLancamentoECF& e : d.Cupons) {
                bool ok = false;
                // A numeric ECF is padded to three digits, so "7" prints as 007. Text that does
                // not parse as an integer, including empty text, is printed as received.
                const int numero = e.ECF.trimmed().toInt(&ok);
                cupons->AppendRow(
                    {e.Emissao,
                     ok ? QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0')) : e.ECF,
                     e.ContadorReducao,
                     QStringLiteral("%1 / %2").arg(seis(e.COOInicial), seis(e.COOFinal)),
                     QStringLiteral("%1  %2").arg(dinheiro(e.TotalizadorInicial),
                                                  dinheiro(e.TotalizadorFinal)),
                     e.Descontos, e.Cancelamentos, e.ISS, e.VendaLiquida, e.Isentas,
                     e.NaoTributadas, e.SubstituicaoTributaria, taxa(e.Aliquota), e.BaseICMS,
                     e.ValorICMS});
            }
            r->Dados.Add(cupons);
            break;
        }
        default:
            // Reached only by a value outside the three known types, which would otherwise leave
            // the report without a definition.
            throw framework::EArgumentOutOfRangeException(
                QString::fromUtf8("Formato de relatório inválido."));
    }
    NomearRelatorio(*r, Titulo, QStringLiteral("Lancamentos"));
    return r;
}

// Builds the filters with the current month as the default period and starts with the database
// query, which DefinirConsulta can replace.
TfrmRelConferenciaLancamento::TfrmRelConferenciaLancamento(QWidget* parent)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_shared<TConsultaConferenciaLancamentosFireDAC>()) {
    setObjectName(QStringLiteral("frmRelConferenciaLancamento"));
    setWindowTitle(QString::fromUtf8("Conferência de Lançamentos"));
    auto* l = new QVBoxLayout(CamposFiltros);
    const QDate hoje = QDate::currentDate();
    edDataIni = new platform::ui::TEditorData(CamposFiltros);
    edDataIni->setObjectName(QStringLiteral("edDataIni"));
    edDataIni->DefinirData(QDate(hoje.year(), hoje.month(), 1));
    edDataFim = new platform::ui::TEditorData(CamposFiltros);
    edDataFim->setObjectName(QStringLiteral("edDataFim"));
    // daysInMonth gives the last day whatever the month's length, so February ends on 28 or 29.
    edDataFim->DefinirData(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    const auto rotulo = [this, l](const QString& texto, QWidget* editor) {
        auto* r = new QLabel(texto, CamposFiltros);
        r->setBuddy(editor);
        l->addWidget(r);
        l->addWidget(editor);
    };
    rotulo(QStringLiteral("Data inicial"), edDataIni);
    rotulo(QStringLiteral("Data final"), edDataFim);
    edtTipoLancamento = new QGroupBox(QString::fromUtf8("Tipo de lançamento"), CamposFiltros);
    edtTipoLancamento->setObjectName(QStringLiteral("edtTipoLancamento"));
    auto* lt = new QVBoxLayout(edtTipoLancamento);
    const QStringList tipos{QStringLiteral("Entradas"), QString::fromUtf8("Saídas"),
                            QStringLiteral("ECF")};
    // The button index is cast to the enum in Tipo and also picks the caption in CriarRelatorio,
    // so the order of these captions must follow the enum.
    for (int i = 0; i < 3; ++i) {
        rbTipo[i] = new QRadioButton(tipos[i], edtTipoLancamento);
        lt->addWidget(rbTipo[i]);
    }
    rbTipo[0]->setChecked(true);
    l->addWidget(edtTipoLancamento);
    // Builds one ICMS or service choice and hands the service button back through the reference
    // parameter. Only that button is kept, because ICMS, checked at first, is simply its opposite.
    const auto valores = [this, l](const char* nome, QRadioButton*& servico) {
        auto* g = new QGroupBox(QStringLiteral("Valores"), CamposFiltros);
        g->setObjectName(QLatin1String(nome));
        auto* lg = new QVBoxLayout(g);
        auto* icms = new QRadioButton(QStringLiteral("ICMS"), g);
        icms->setChecked(true);
        servico = new QRadioButton(QString::fromUtf8("Serviço"), g);
        lg->addWidget(icms);
        lg->addWidget(servico);
        l->addWidget(g);
        return g;
    };
    edtTributacaoEntrada = valores("edtTributacaoEntrada", rbEntradaServico);
    edtTributacaoSaida = valores("edtTributacaoSaida", rbSaidaServico);
    l->addStretch(1);
    AjustarLarguraFiltros(CamposFiltros);
    // Connected only after both values groups exist, since the slot dereferences them. The initial
    // check above therefore triggers nothing, which is why AtualizarTributacao is called once by
    // hand. Changing the type toggles two buttons and runs the slot twice, with the same final
    // result.
    for (QRadioButton* r : rbTipo)
        connect(r, &QRadioButton::toggled, this, [this] { AtualizarTributacao(); });
    AtualizarTributacao();
}

// Swaps the data source used by the next CriarRelatorio. It must not be null, as that method
// dereferences it.
void TfrmRelConferenciaLancamento::DefinirConsulta(
    std::shared_ptr<IConsultaConferenciaLancamentos> Consulta) {
    FConsulta = std::move(Consulta);
}

// Turns the index of the checked button into the type, falling back to entries if none is checked.
TTipoConferenciaLancamentos TfrmRelConferenciaLancamento::Tipo() const {
    for (int i = 0; i < 3; ++i)
        if (rbTipo[i]->isChecked())
            return TTipoConferenciaLancamentos(i);
    return TTipoConferenciaLancamentos::tlEntradas;
}

// Shows only the values group that belongs to the chosen type; ECF hides both.
void TfrmRelConferenciaLancamento::AtualizarTributacao() {
    const TTipoConferenciaLancamentos t = Tipo();
    edtTributacaoEntrada->setVisible(t == TTipoConferenciaLancamentos::tlEntradas);
    edtTributacaoSaida->setVisible(t == TTipoConferenciaLancamentos::tlSaidas);
}

framework::TRelatorioPtr TfrmRelConferenciaLancamento::CriarRelatorio() {
    TFiltroConferenciaLancamentos f;
    f.Inicio = edDataIni->Data();
    f.Fim = edDataFim->Data();
    f.Tipo = Tipo();
    // A hidden group keeps its checked button, so the service flag counts only from the group of
    // the chosen type. Serviço left marked under exits has no effect on entries, and ECF always
    // sends false.
    f.Servico =
        (f.Tipo == TTipoConferenciaLancamentos::tlEntradas && rbEntradaServico->isChecked()) ||
        (f.Tipo == TTipoConferenciaLancamentos::tlSaidas && rbSaidaServico->isChecked());
    // Runs before any layout work: a missing date, a reversed period or an empty result raises an
    // error here and no report is created.
    const TDadosConferenciaLancamentos d = ConsultarConferenciaLancamentos(*FConsulta, f);
    static const char* const nomes[] = {"Entradas", "Saídas", "ECF"};
    QString texto = QString::fromUtf8("Lançamentos de ") + QString::fromUtf8(nomes[int(f.Tipo)]);
    if (f.Tipo != TTipoConferenciaLancamentos::tlECF)
        texto += f.Servico ? QString::fromUtf8(" para valores Serviço")
                           : QStringLiteral(" para valores ICMS");
    // All three texts are replaced in one call, so the result reads like: Lançamentos de Entradas
    // para valores ICMS de "01/03/2026" até "31/03/2026".
    const QString titulo = QStringLiteral("%1 de \"%2\" até \"%3\".")
                               .arg(texto, TextoData(f.Inicio), TextoData(f.Fim));
    return FRelatorio.Carregar(d, f.Tipo, titulo);
}

}  // namespace finance
