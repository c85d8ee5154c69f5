/*
 * Turns the filled tables of an export run into PDF summaries. A static list of descriptions ties
 * each summary to its names, columns, optional sum field and two table getters, and a lookup by
 * enum value finds the entry. From one entry come both a template, whose texts refer to datasets
 * by name, and the datasets that carry those names, so the two sides must change together. The
 * writing loop asks the deciding table for rows, prepares template and data, then replaces the
 * file on disk and checks that it is there.
 */
#include "tools/xmlexport/export/ui/resumos_exportacao.h"

#include "platform/db/memory_table.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/export/core/tabelas_relatorio.h"
#include "tools/xmlexport/export/store/empresa_relatorio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tools::xmlexport {

using platform::db::MemoryTable;
using platform::report::Aggregate;
using platform::report::AggregateKind;
using platform::report::Band;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::Group;
using platform::report::HAlign;
using platform::report::ReportData;
using platform::report::ReportDataset;
using platform::report::ReportDefinition;
using platform::report::TextStyle;

namespace {

constexpr double kLargura = 190;  // A4 less both margins
constexpr double kAlturaLinha = 4.2;
const char* const kFormatoMoeda = ",0.00";  // "%2.2n": thousands, two decimals
const char* const kFormatoDataHora = "dd/mm/yyyy hh:nn:ss";
const char* const kFormatoData = "dd/mm/yyyy";

// The layout code adds a gap of 1 after each column, so largura is the text's width alone. titulo
// is read as UTF-8 and may hold accents; campo and formato are read as Latin-1.
struct Coluna {
    const char* titulo;
    const char* campo;
    double largura;
    HAlign alinhamento;
    const char* formato;  // display format, or nullptr
};

using TabelaDe = MemoryTable* (*)(const TTabelasRelatorio&);

// tabela and condicao differ only for the two payment summaries, which print their own rows but
// depend on the model 65 sales. Where a sum is printed, the money column must be the last of
// colunas, because the sum is placed under that one.
struct Descricao {
    TResumoExportacao resumo;
    const char* relatorio;
    const char* arquivo;
    const char* dataset;
    const char* titulo;
    std::vector<Coluna> colunas;
    const char* campoSoma;  // footer's sum, or nullptr
    TabelaDe tabela;        // the summary's rows
    TabelaDe condicao;      // the table whose rows decide that it is written
};

// The getters hand out a borrowed pointer; the table stays with the TTabelasRelatorio. Being plain
// functions of one signature, they fit the TabelaDe fields of the static list, which can then be
// built before any tables exist.
MemoryTable* Vendas65(const TTabelasRelatorio& t) {
    return t.VendasModelo65.get();
}
MemoryTable* Canceladas65(const TTabelasRelatorio& t) {
    return t.CanceladasModelo65.get();
}
MemoryTable* Vendas55(const TTabelasRelatorio& t) {
    return t.VendasModelo55.get();
}
MemoryTable* Canceladas55(const TTabelasRelatorio& t) {
    return t.VendasCanceladas55.get();
}
MemoryTable* Inutilizadas(const TTabelasRelatorio& t) {
    return t.InutilizadasModelo65.get();
}
MemoryTable* Pagamentos(const TTabelasRelatorio& t) {
    return t.Pagamentos.get();
}
MemoryTable* PagamentosDia(const TTabelasRelatorio& t) {
    return t.PagamentosDia.get();
}

// Issued and cancelled notes share headings and widths, and only the source fields vary: the
// cancelled model 55 table uses DTEMISSAO, NUMERONOTA and VALORTOTAL, with a date that has no
// time. The total stays last for the sum's sake.
std::vector<Coluna> ColunasNotas(const char* data, const char* formatoData, const char* numero,
                                 const char* total) {
    return {{"Dt.Hr. Cadastro", data, 38, HAlign::Left, formatoData},
            {"Série", "SERIE", 12, HAlign::Right, nullptr},
            {"Número", numero, 18, HAlign::Right, nullptr},
            {"Chave de Acesso", "CHAVE", 88, HAlign::Left, nullptr},
            {"Total da Nota R$", total, 34, HAlign::Right, kFormatoMoeda}};
}

// The day is no column here: the daily summary prints DHEMI as a group header, so both payment
// summaries and the closing totals can use the same three columns.
const std::vector<Coluna>& ColunasPagamentos() {
    static const std::vector<Coluna> colunas{
        {"Cod.", "TPAG", 12, HAlign::Right, nullptr},
        {"Descrição", "XPAG", 110, HAlign::Left, nullptr},
        {"Valor Pagamento R$", "VALOR_PAGAMENTO", 40, HAlign::Right, kFormatoMoeda}};
    return colunas;
}

// The order of the entries is the order in which the PDFs are written, since ResumosExportacao is
// derived from it. A new enum value needs an entry here, or its lookup throws.
const std::vector<Descricao>& Descricoes() {
    static const std::vector<Descricao> lista{
        {TResumoExportacao::VendasModelo65, "rptVendasModelo65", "Modelo 65 - Notas Emitidas.PDF",
         "DBVendasModelo65", "Notas Emitidas - Modelo 65",
         ColunasNotas("DTHR_CADASTRO", kFormatoDataHora, "NUMERO", "TOTAL_NF"), "TOTAL_NF",
         Vendas65, Vendas65},
        {TResumoExportacao::PagamentosModelo65, "rptVendasModelo65Pagamentos",
         "Modelo 65 - Resumo Pagamentos.PDF", "DBVendasModelo65Pagamentos",
         "Resumo Pagamento Vendas - Modelo 65", ColunasPagamentos(), "VALOR_PAGAMENTO", Pagamentos,
         Vendas65},
        {TResumoExportacao::PagamentosDiaModelo65, "rptVendasModelo65PagamentosDia",
         "Modelo 65 - Resumo Pagamentos Diario.PDF", "DBVendasModelo65PagamentosDia",
         "Resumo Pagamento Vendas Diário - Modelo 65", ColunasPagamentos(), "VALOR_PAGAMENTO",
         PagamentosDia, Vendas65},
        {TResumoExportacao::InutilizadasModelo65,
         "rptInutilizadasModelo65",
         "Modelo 65 - Notas Inutilizadas.PDF",
         "DBInutilizadas",
         "Notas Inutilizadas - Modelo 65",
         {{"Dt.Hr. Cadastro", "DTHR_CADASTRO", 38, HAlign::Left, kFormatoDataHora},
          {"Ano", "ANO", 8, HAlign::Right, nullptr},
          {"Nú.Inicial", "NUM_INICIAL", 20, HAlign::Right, nullptr},
          {"Nú.Final", "NUM_FINAL", 18, HAlign::Right, nullptr},
          {"Série", "SERIE", 12, HAlign::Right, nullptr},
          {"Protocolo", "PROTOCOLO", 30, HAlign::Left, nullptr},
          {"Justificativa", "JUSTIFICATIVA", 64, HAlign::Left, nullptr}},
         nullptr,
         Inutilizadas,
         Inutilizadas},
        {TResumoExportacao::CanceladasModelo65, "rptCanceladasModelo65",
         "Modelo 65 - Notas Canceladas.PDF", "DBCanceladasModelo65", "Notas Canceladas - Modelo 65",
         ColunasNotas("DTHR_CADASTRO", kFormatoDataHora, "NUMERO", "TOTAL_NF"), nullptr,
         Canceladas65, Canceladas65},
        {TResumoExportacao::VendasModelo55, "rptVendasModelo55", "Modelo 55 - Notas Emitidas.PDF",
         "DBVendasModelo55", "Notas Emitidas - Modelo 55",
         ColunasNotas("DTHR_CADASTRO", kFormatoDataHora, "NUMERO", "TOTAL_NF"), "TOTAL_NF",
         Vendas55, Vendas55},
        // A cancelled note is not presented as issued: its title says so, as model 65's does.
        {TResumoExportacao::VendasCanceladas55, "rptVendasCanceladas55",
         "Modelo 55 - Notas Canceladas.PDF", "DbVendasCanceladas55", "Notas Canceladas - Modelo 55",
         ColunasNotas("DTEMISSAO", kFormatoData, "NUMERONOTA", "VALORTOTAL"), "VALORTOTAL",
         Canceladas55, Canceladas55},
    };
    return lista;
}

// The reference points into the static list and stays valid after the call, so callers may keep it
// while they build templates and data.
const Descricao& DescricaoDe(TResumoExportacao resumo) {
    for (const Descricao& d : Descricoes()) {
        if (d.resumo == resumo) {
            return d;
        }
    }
    throw EExportadorXML(QStringLiteral("Resumo da exportacao desconhecido."));
}

TextStyle Estilo(double pontos, bool negrito = false) {
    TextStyle s;
    s.family = QStringLiteral("Liberation Mono");  // Courier New
    s.pointSize = pontos;
    s.bold = negrito;
    return s;
}

// Gives the template's way of naming a field: "DBVendasModelo65" and "SERIE" become
// "[DBVendasModelo65.SERIE]". The dataset must later be added to the report data under exactly
// that name.
QString Referencia(const char* dataset, const char* campo) {
    return QStringLiteral("[%1.%2]").arg(QLatin1String(dataset), QLatin1String(campo));
}

// The title band shared by the seven templates.
Band BandaTitulo(const Descricao& d) {
    Band b;
    b.height = 27;
    b.Add(Element::Text(0, 0, 160, 5, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"),
                        Estilo(10, true)));
    b.Add(Element::Text(
        0, 5, 160, 4.5,
        QStringLiteral(
            "[DBEmpresa.EMP_ENDERECO] [DBEmpresa.EMP_NUMERO] [DBEmpresa.EMP_COMPLEMENTO]"),
        Estilo(8)));
    b.Add(Element::Text(165, 0, 25, 4.5, QStringLiteral("[Date]"), Estilo(8))
              .Format(QStringLiteral("dd/mm/yy"))
              .Align(HAlign::Right));
    b.Add(Element::Text(165, 4.5, 25, 4.5, QStringLiteral("[Time]"), Estilo(8))
              .Format(QStringLiteral("hh:nn"))
              .Align(HAlign::Right));
    b.Add(Element::Text(0, 12, kLargura, 5.5,
                        platform::report::LiteralText(QString::fromUtf8(d.titulo)),
                        Estilo(10, true)));
    // These positions must advance as in BandaLinha, or headings and values drift apart. For the
    // notes, the widths 38, 12, 18 and 88 plus the gaps start the columns at 0, 39, 52, 71 and
    // 160.
    double x = 0;
    for (const Coluna& c : d.colunas) {
        b.Add(Element::Text(x, 20, c.largura, 4.5,
                            platform::report::LiteralText(QString::fromUtf8(c.titulo)),
                            Estilo(8, true))
                  .Align(c.alinhamento));
        x += c.largura + 1;
    }
    b.Add(Element::Line(0, 25, kLargura, 25, 0.3));
    return b;
}

// The dataset is passed separately from the description because the daily summary prints the same
// columns twice, once from the rows per day and once from the period's totals.
Band BandaLinha(const Descricao& d, const char* dataset) {
    Band b;
    b.height = kAlturaLinha;
    double x = 0;
    for (const Coluna& c : d.colunas) {
        Element e =
            Element::Text(x, 0, c.largura, kAlturaLinha, Referencia(dataset, c.campo), Estilo(8))
                .Align(c.alinhamento);
        if (c.formato != nullptr) {
            e.Format(QString::fromLatin1(c.formato));
        }
        // A justification can be longer than its column, so this field alone may grow to further
        // lines. Both sides are wrapped in QLatin1String to compare the characters, as == on two
        // char pointers would compare addresses.
        if (QLatin1String(c.campo) == QLatin1String("JUSTIFICATIVA")) {
            e.Stretch();
        }
        b.Add(std::move(e));
        x += c.largura + 1;
    }
    return b;
}

// A band with the sum in bold under the money column (the last one).
Band BandaSoma(const Descricao& d, const QString& agregado, double altura = 6) {
    Band b;
    b.height = altura;
    double x = 0;
    // Adds up the columns before the last one: for payments 12 + 1 + 110 + 1 puts the sum at 124.
    // Writing i + 1 < size() avoids the unsigned wrap of size() - 1, but back() below still needs
    // at least one column.
    for (size_t i = 0; i + 1 < d.colunas.size(); ++i) {
        x += d.colunas[i].largura + 1;
    }
    b.Add(Element::Line(x, 0.5, kLargura, 0.5, 0.2));
    // agregado is a bare name such as "SOMA", printed as "[SOMA]". The caller must also register
    // an Aggregate of that name on the same band or group.
    b.Add(Element::Text(x, 1, d.colunas.back().largura, kAlturaLinha,
                        QStringLiteral("[%1]").arg(agregado), Estilo(8, true))
              .Format(QString::fromLatin1(kFormatoMoeda))
              .Align(HAlign::Right));
    return b;
}

DataBand BandaDados(const Descricao& d, const char* dataset) {
    DataBand db;
    db.dataset = QString::fromLatin1(dataset);
    db.detail = BandaLinha(d, dataset);
    // Sales without payments still get their payment summaries, so a band without rows has to
    // print its footer, which then shows a sum of 0,00.
    db.printIfEmpty = true;
    return db;
}

// The daily payments: a group per day with the day's sum, then "RESUMO:" and the period's
// totals per kind with their sum.
void MontarDiario(const Descricao& d, ReportDefinition& r) {
    // Two master bands are pushed in printing order: first the rows per day, then the period's
    // totals, which come from a dataset of their own and are not added up from the groups.
    DataBand dia = BandaDados(d, d.dataset);
    Group g;
    g.field = QStringLiteral("DHEMI");
    g.header.height = 6;
    g.header.Add(
        Element::Text(0, 1, 60, kAlturaLinha, Referencia(d.dataset, "DHEMI"), Estilo(8, true))
            .Format(QString::fromLatin1(kFormatoData)));
    // SOMA_DIA belongs to the group, so it counts one day at a time: 40,00 in cash and 20,00 by
    // debit card on one day give 60,00, and the next day starts anew.
    g.footer = BandaSoma(d, QStringLiteral("SOMA_DIA"));
    g.aggregates.push_back(Aggregate{
        QStringLiteral("SOMA_DIA"), AggregateKind::Sum, QStringLiteral("VALOR_PAGAMENTO"), {}});
    dia.groups.push_back(std::move(g));
    r.masters.push_back(std::move(dia));

    // DadosResumo adds the totals table under this same literal; a change in one place must be
    // made in the other.
    const char* totais = "DBVendasModelo65PagamentosDiaTotal";
    DataBand total = BandaDados(d, totais);
    total.header.height = 8;
    total.header.Add(
        Element::Text(0, 3, 60, kAlturaLinha, QStringLiteral("RESUMO:"), Estilo(8, true)));
    total.footer = BandaSoma(d, QStringLiteral("SOMA_TOTAL"));
    // This sum is registered on the band and not on a group, so it runs over all rows of the
    // totals dataset.
    total.aggregates.push_back(Aggregate{
        QStringLiteral("SOMA_TOTAL"), AggregateKind::Sum, QStringLiteral("VALOR_PAGAMENTO"), {}});
    r.masters.push_back(std::move(total));
}

// Copies the table by row and column index, with field names and values in the same order. A table
// without rows still yields a dataset with its field names.
std::shared_ptr<ReportDataset> DatasetDe(const QString& nome, const MemoryTable& tabela) {
    QStringList campos;
    for (int i = 0; i < tabela.FieldCount(); ++i) {
        campos << tabela.FieldDef(i).name;
    }
    auto ds = std::make_shared<ReportDataset>(nome, campos);
    for (int linha = 0; linha < tabela.RecordCount(); ++linha) {
        // A fresh vector for each row, because AppendRow below is given this one by move.
        QVector<QVariant> valores;
        valores.reserve(campos.size());
        for (int c = 0; c < campos.size(); ++c) {
            valores << tabela.ValueAt(linha, c);
        }
        ds->AppendRow(std::move(valores));
    }
    return ds;
}

}  // namespace

// The list is built once, on the first call, and later calls return the same vector.
const std::vector<TResumoExportacao>& ResumosExportacao() {
    static const std::vector<TResumoExportacao> ordem = [] {
        std::vector<TResumoExportacao> r;
        for (const Descricao& d : Descricoes()) {
            r.push_back(d.resumo);
        }
        return r;
    }();
    return ordem;
}

QString NomeRelatorio(TResumoExportacao resumo) {
    return QString::fromLatin1(DescricaoDe(resumo).relatorio);
}

// Read as Latin-1, so file names in the list must stay plain ASCII; that is why "Diario" has no
// accent here while the title, read as UTF-8, has one.
QString NomeArquivoPDF(TResumoExportacao resumo) {
    return QString::fromLatin1(DescricaoDe(resumo).arquivo);
}

bool ResumoTemDados(TResumoExportacao resumo, const TTabelasRelatorio& tabelas) {
    return !DescricaoDe(resumo).condicao(tabelas)->IsEmpty();
}

ReportDefinition ModeloResumo(TResumoExportacao resumo) {
    const Descricao& d = DescricaoDe(resumo);
    ReportDefinition r;
    r.name = QString::fromLatin1(d.relatorio);
    r.page.width = 210;
    r.page.height = 297;
    // The margins must fit kLargura: 210 less 10 on each side leaves 190.
    r.page.marginLeft = r.page.marginTop = r.page.marginRight = r.page.marginBottom = 10;
    r.title = BandaTitulo(d);
    // The daily summary has its own bands and sums, so it returns before the single-band layout
    // below and its campoSoma is not read.
    if (resumo == TResumoExportacao::PagamentosDiaModelo65) {
        MontarDiario(d, r);
        return r;
    }
    DataBand dados = BandaDados(d, d.dataset);
    // The voided numbers have no money column and the cancelled model 65 notes name no sum field,
    // so those two end after their rows.
    if (d.campoSoma != nullptr) {
        dados.footer = BandaSoma(d, QStringLiteral("SOMA"));
        dados.aggregates.push_back(Aggregate{
            QStringLiteral("SOMA"), AggregateKind::Sum, QString::fromLatin1(d.campoSoma), {}});
    }
    r.masters.push_back(std::move(dados));
    return r;
}

ReportData DadosResumo(TResumoExportacao resumo, const TTabelasRelatorio& tabelas,
                       const TEmpresaRelatorio& empresa, const QDateTime& impressao) {
    const Descricao& d = DescricaoDe(resumo);
    ReportData dados;
    dados.printedAt = impressao;
    // A single row feeds the title band. The values appended below must follow the order of these
    // field names, as nothing else links them.
    auto dbEmpresa = std::make_shared<ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{QStringLiteral("EMP_RAZAOSOCIAL"), QStringLiteral("EMP_ENDERECO"),
                    QStringLiteral("EMP_NUMERO"), QStringLiteral("EMP_COMPLEMENTO")});
    dbEmpresa->AppendRow(
        {empresa.RazaoSocial, empresa.Endereco, empresa.Numero, empresa.Complemento});
    dados.Add(dbEmpresa);
    dados.Add(DatasetDe(QString::fromLatin1(d.dataset), *d.tabela(tabelas)));
    if (resumo == TResumoExportacao::PagamentosDiaModelo65) {
        dados.Add(DatasetDe(QStringLiteral("DBVendasModelo65PagamentosDiaTotal"),
                            *tabelas.PagamentosDiaTotal));
    }
    return dados;
}

// Summaries are handled one at a time and the first failure ends the run with an exception, so the
// caller then gets no list of the files already written.
QStringList GerarResumosPDF(const TTabelasRelatorio& tabelas, const TEmpresaRelatorio& empresa,
                            const QString& pasta, const QDateTime& impressao) {
    QStringList gravados;
    for (const TResumoExportacao resumo : ResumosExportacao()) {
        // A skipped summary does not touch the folder, so an earlier PDF of that name would
        // remain.
        if (!ResumoTemDados(resumo, tabelas)) {
            continue;
        }
        const QString relatorio = NomeRelatorio(resumo);
        const QString caminho = QDir(pasta).filePath(NomeArquivoPDF(resumo));
        platform::report::PreparedReport preparado;
        // Preparation has its own try block so that the message tells it apart from a failed
        // export. It also runs before the old file is removed, so a failure here leaves that file
        // in place.
        try {
            preparado = platform::report::PrepareReport(
                ModeloResumo(resumo), DadosResumo(resumo, tabelas, empresa, impressao));
        } catch (const std::exception&) {
            throw EExportadorXML(QStringLiteral("Falha ao preparar relatorio: ") + relatorio);
        }
        // The old file goes first, so that the check below sees only what this run wrote.
        const bool removido = !QFileInfo::exists(caminho) || QFile::remove(caminho);
        try {
            // Raised inside the try so that a file that cannot be removed never reaches ExportPdf.
            if (!removido) {
                throw EExportadorXML(caminho);
            }
            platform::report::ExportPdf(preparado, caminho, relatorio);
        } catch (const std::exception&) {
            throw EExportadorXML(QStringLiteral("Falha ao exportar PDF: ") + relatorio);
        }
        // Stays outside the try blocks so that its message, which carries the path, is not
        // replaced by the export one.
        if (!QFileInfo(caminho).isFile()) {
            throw EExportadorXML(QStringLiteral("PDF esperado nao foi gerado: ") + caminho);
        }
        gravados << caminho;
    }
    return gravados;
}

}  // namespace tools::xmlexport
