/*
 * Builds the elements, bands, pages and datasets from which printed sales documents are put
 * together. One group of blocks fits wide sheets and another fits rolls; both place texts and
 * rules at fixed positions in a band the caller owns. Bracketed texts such as [DBEmpresa.EMP_FONE]
 * name a dataset and a field, so the company blocks depend on the dataset DatasetEmpresa builds
 * under that very name. NovoRelatorio picks the layout and returns the printout, and Publicar then
 * loads it with the datasets and variables.
 */
#include "sales/documents/ui/blocos_documento_venda.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace sales::blocos_documento {

using platform::report::Element;
using platform::report::HAlign;

Element Texto(double x, double y, double w, double h, const QString& t, double pontos,
              bool negrito) {
    platform::report::TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return Element::Text(x, y, w, h, t, s);
}

// The name, the notice and the rule follow w. The other pieces keep fixed widths and end at 190 at
// the furthest, whatever w is.
void CabecalhoEmpresa(platform::report::Band& b, double w, const QString& nome,
                      const QString& endereco) {
    b.Add(Texto(0, 0, w, 5, nome, 10, true).Align(HAlign::Center));
    b.Add(Texto(0, 5, w, 4,
                QString::fromUtf8(
                    "NÃO É DOCUMENTO FISCAL - NÃO É VÁLIDO COMO GARANTIA DE MERCADORIA"),
                7, true)
              .Align(HAlign::Center));
    b.Add(
        Texto(0, 11, 130, 5, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]   -   CNPJ: "), 9, true));
    b.Add(Texto(130, 11, 60, 5, QStringLiteral("[DBEmpresa.EMP_CNPJCPF]"), 9, true)
              .Mask(kMascaraCNPJ));
    // The default address text ends in "Fone: ", so the phone that follows it stands in an element
    // of its own, where the mask touches nothing but the number.
    b.Add(Texto(0, 16, 150, 4, endereco));
    b.Add(Texto(150, 16, 40, 4, QStringLiteral("[DBEmpresa.EMP_FONE]")).Mask(kMascaraFone));
    b.Add(Element::Line(0, 21, w, 21, 0.3));
}

// The row starts at 22, just below the rule CabecalhoEmpresa draws at 21, so both blocks are laid
// out for the same band. Both parameters are bare field names; the brackets are added here.
void NumerosDocumento(platform::report::Band& b, const char* numero, const char* cupom) {
    b.Add(Texto(0, 22, 40, 5, QString::fromUtf8("Nº DO DOCUMENTO :"), 8, true));
    b.Add(Texto(40, 22, 25, 5, QStringLiteral("[%1]").arg(QLatin1String(numero)))
              .Format(QStringLiteral("0000000")));
    b.Add(Texto(68, 22, 45, 5, QString::fromUtf8("Nº DO DOCUMENTO FISCAL:"), 8, true));
    b.Add(Texto(113, 22, 20, 5, QStringLiteral("[%1]").arg(QLatin1String(cupom)))
              .Format(QStringLiteral("000000")));
}

// Five rows of 5 mm take up y to y + 25. The band's height is left alone, so the caller must make
// it tall enough.
void BlocoCliente(platform::report::Band& b, double y, const TCamposCliente& c) {
    const auto campo = [](const char* nome) {
        return QStringLiteral("[%1]").arg(QLatin1String(nome));
    };
    b.Add(Texto(0, y, 25, 5, QStringLiteral("VENDEDOR :"), 8, true));
    b.Add(Texto(25, y, 8, 5, campo(c.vendedor)).Format(QStringLiteral("000")));
    b.Add(Texto(33, y, c.larguraApelido, 5, QStringLiteral(" - ") + campo(c.apelido)));
    b.Add(Texto(0, y + 5, 25, 5, QStringLiteral("CLIENTE :"), 8, true));
    b.Add(Texto(25, y + 5, 14, 5, campo(c.cliente)).Format(QStringLiteral("000000")));
    b.Add(Texto(40, y + 5, 150, 5, campo(c.nome)));
    b.Add(Texto(0, y + 10, 25, 5, QString::fromUtf8("ENDEREÇO :"), 8, true));
    b.Add(Texto(25, y + 10, 165, 5, campo(c.endereco) + QStringLiteral(", ") + campo(c.numero)));
    b.Add(Texto(0, y + 15, 25, 5, QStringLiteral("BAIRRO :"), 8, true));
    b.Add(Texto(25, y + 15, 70, 5, campo(c.bairro)));
    b.Add(Texto(95, y + 15, 20, 5, QStringLiteral("CIDADE :"), 8, true));
    b.Add(Texto(115, y + 15, 75, 5, campo(c.cidade) + QStringLiteral(" / ") + campo(c.uf)));
    // Even the caption is a field here: the data row decides how the document number below is
    // labelled.
    b.Add(Texto(0, y + 20, 25, 5, campo(c.rotulo), 8, true));
    b.Add(Texto(25, y + 20, 70, 5, campo(c.documento)));
}

platform::report::DataBand Itens(const QString& dataset, const std::vector<TColuna>& colunas,
                                 const TMedidasItens& m) {
    platform::report::DataBand itens;
    itens.dataset = dataset;
    itens.repeatHeader = m.repetirCabecalho;
    itens.header.height = m.alturaCabecalho;
    itens.detail.height = m.alturaLinha;
    for (const TColuna& c : colunas) {
        // Title and value share x, width and alignment, which keeps each title standing over its
        // column.
        itens.header.Add(
            Texto(c.x, 0, c.w, m.alturaTitulo, QString::fromUtf8(c.titulo), m.pontos, true)
                .Align(c.alinhamento));
        // The text goes in unchanged, unlike in BlocoCliente, so a column that shows a field must
        // bring its own brackets.
        Element e = Texto(c.x, 0, c.w, m.alturaLinha, QString::fromUtf8(c.campo), m.pontos);
        e.Align(c.alinhamento);
        // The first character is read, so a column without a format needs an empty string and not
        // a null pointer.
        if (*c.formato)
            e.Format(QString::fromLatin1(c.formato));
        itens.detail.Add(e);
    }
    return itens;
}

platform::report::ReportDefinition PaginaBobina(const QString& nome, double largura, double altura,
                                                double alturaTitulo) {
    platform::report::ReportDefinition r;
    r.name = nome;
    r.page.width = largura;
    // A negative height makes the page endless too, and page.height then keeps its default.
    if (altura > 0)
        r.page.height = altura;
    else
        r.page.endless = true;
    // The margins come off the width: a roll 80 wide leaves 74 for the bands.
    r.page.marginLeft = 3;
    r.page.marginRight = 3;
    r.title.height = alturaTitulo;
    return r;
}

void EmpresaBobina(platform::report::Band& b, double y, double w, const QStringList& enderecos) {
    b.Add(Texto(0, y, w, 4, QStringLiteral("[DBEmpresa.EMP_RAZAOSOCIAL]"), 8, true));
    b.Add(Texto(0, y + 4, 12, 4, QStringLiteral("CNPJ: "), 7));
    b.Add(Texto(12, y + 4, 50, 4, QStringLiteral("[DBEmpresa.EMP_CNPJCPF]"), 7).Mask(kMascaraCNPJ));
    // Each address line pushes the phone and the rule down by 4. With y = 0 and two lines, the
    // addresses stand at 8 and 12, the phone at 16 and the rule at 20.5. ClienteBobina starts at a
    // fixed 43, so in a shared band the rule has to stay above that.
    double linha = y + 8;
    for (const QString& e : enderecos) {
        b.Add(Texto(0, linha, w, 4, e, 7));
        linha += 4;
    }
    b.Add(Texto(0, linha, 12, 4, QStringLiteral("Fone: "), 7));
    b.Add(Texto(12, linha, 50, 4, QStringLiteral("[DBEmpresa.EMP_FONE]"), 7).Mask(kMascaraFone));
    b.Add(Element::Line(0, linha + 4.5, w, linha + 4.5, 0.2));
}

// The name and the phone are bare field names that get their brackets here, while endereco and
// bairro are finished texts printed as given. All positions, regua included, count from the top of
// the band; the phone row ends at 59.
void ClienteBobina(platform::report::Band& b, double w, const TClienteBobina& c) {
    b.Add(Texto(0, 43, w, 4, QStringLiteral("[%1]").arg(QLatin1String(c.nome)), 7, true));
    b.Add(Texto(0, 47, w, 4, c.endereco, 7));
    b.Add(Texto(0, 51, w, 4, c.bairro, 7));
    b.Add(Texto(0, 55, c.rotulo, 4, QStringLiteral("TEL:"), 7, true));
    b.Add(
        Texto(c.rotulo, 55, c.largura, 4, QStringLiteral("[%1]").arg(QLatin1String(c.telefone)), 7)
            .Mask(kMascaraFone));
    b.Add(Element::Line(0, c.regua, w, c.regua, 0.2));
}

framework::TRelatorioPtr NovoRelatorio(
    int formato,
    const std::vector<std::pair<int, std::function<platform::report::ReportDefinition()>>>&
        layouts) {
    // Only the matching entry's function is called, so the other layouts are never built. If a
    // format is listed twice, the first entry wins.
    for (const auto& [f, layout] : layouts) {
        if (f == formato) {
            auto relatorio = std::make_shared<framework::TRelatorio>();
            relatorio->Definicao = layout();
            return relatorio;
        }
    }
    throw framework::EArgumentOutOfRangeException(
        QString::fromUtf8("Formato de relatório inválido."));
}

// The values in Linha must stand in the order of the names in Campos. Changing the dataset name
// would cut off the [DBEmpresa...] texts of the blocks above.
std::shared_ptr<platform::report::ReportDataset> DatasetEmpresa(const QStringList& Campos,
                                                                QVector<QVariant> Linha) {
    auto empresa =
        std::make_shared<platform::report::ReportDataset>(QStringLiteral("DBEmpresa"), Campos);
    empresa->AppendRow(std::move(Linha));
    return empresa;
}

void Publicar(framework::TRelatorio& Relatorio,
              const std::vector<std::shared_ptr<platform::report::ReportDataset>>& Datasets,
              const QString& NomeArquivo, const QString& Titulo) {
    for (const auto& d : Datasets)
        Relatorio.Dados.Add(d);
    // An empty title adds no variable at all, so a layout that uses Titulo needs a caller that
    // passes one.
    if (!Titulo.isEmpty())
        Relatorio.Dados.variables.insert(QStringLiteral("Titulo"), Titulo);
    Relatorio.Dados.variables.insert(QStringLiteral("NomeArquivo"), NomeArquivo);
}

// Unlike the other blocks, this one sets the band's height itself. The page texts in brackets are
// left for the report engine to fill in.
void RodapePagina(platform::report::Band& b, double w, const QString& aviso) {
    b.height = 9;
    b.Add(Element::Line(0, 0, w, 0, 0.2));
    b.Add(Texto(0, 1, 60, 4, QString::fromUtf8("Página [Page#] de [TotalPages#]"), 7));
    b.Add(Texto(60, 1, 130, 4, aviso, 7).Align(HAlign::Right));
}

// Only the length is looked at, so d has to come without punctuation: "123.456.789-01" also has 14
// characters and would be cut up as a CNPJ. The digits 12345678901 split into 123, 456, 789 and
// 01.
QString DocumentoFormatado(const QString& d) {
    if (d.size() == 11)
        return QStringLiteral("%1.%2.%3-%4")
            .arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
    if (d.size() == 14)
        return QStringLiteral("%1.%2.%3/%4-%5")
            .arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
    return d;
}

}  // namespace sales::blocos_documento
