#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "platform/report/display_format.h"
#include "platform/report/report_dataset.h"
#include "platform/report/report_definition.h"

#include <functional>
#include <utility>

#include <QString>
#include <vector>

namespace sales {

// The pieces the printed quote, order and consignment share, each placed where its own layout
// puts it.
namespace blocos_documento {

using platform::report::Element;
using platform::report::HAlign;
using platform::report::ReportDefinition;

inline const QString kMascaraCNPJ = QStringLiteral("99\\.999\\.999\\/9999\\-99;0;_");
inline const QString kMascaraFone = platform::report::kMascaraFoneImpressao;
// The company's address line of the A4 sheets (the order's adds the complement).
inline const QString kEnderecoEmpresa = QStringLiteral(
    "[DBEmpresa.EMP_ENDERECO], [DBEmpresa.EMP_NUMERO]  -  "
    "[DBEmpresa.EMP_BAIRRO]  -  [DBEmpresa.EMP_CIDADE]/"
    "[DBEmpresa.EMP_UF]  -  Fone: ");

platform::report::Element Texto(double x, double y, double w, double h, const QString& t,
                                double pontos = 8, bool negrito = false);

// The sheet's head: the document's name, the notice that it is no fiscal document, the
// company's name, CNPJ, address and phone, and the rule below them (21 mm).
void CabecalhoEmpresa(platform::report::Band& b, double w, const QString& nome,
                      const QString& endereco = kEnderecoEmpresa);

// The document's number and its fiscal document's number, the row below the head.
void NumerosDocumento(platform::report::Band& b, const char* numero, const char* cupom);

// The seller, customer, address, district, city and document label rows, 5 mm apart from y on.
struct TCamposCliente {
    const char* vendedor;
    const char* apelido;
    double larguraApelido;
    const char* cliente;
    const char* nome;
    const char* endereco;
    const char* numero;
    const char* bairro;
    const char* cidade;
    const char* uf;
    const char* rotulo;
    const char* documento;
};
void BlocoCliente(platform::report::Band& b, double y, const TCamposCliente& c);

// One column of the items band: its title and the field it shows.
struct TColuna {
    double x, w;
    const char* titulo;
    const char* campo;
    platform::report::HAlign alinhamento;
    const char* formato;
};
struct TMedidasItens {
    double pontos;
    double alturaCabecalho;
    double alturaTitulo;
    double alturaLinha;
    bool repetirCabecalho = true;
};
platform::report::DataBand Itens(const QString& dataset, const std::vector<TColuna>& colunas,
                                 const TMedidasItens& m);

// A roll page (3 mm margins each side) of the given width and height, endless for height 0,
// and the height of its title band.
platform::report::ReportDefinition PaginaBobina(const QString& nome, double largura, double altura,
                                                double alturaTitulo);

// The company on a roll from y on: its name, its CNPJ, the address lines given, its phone and
// the rule below them.
void EmpresaBobina(platform::report::Band& b, double y, double w, const QStringList& enderecos);

// The customer on a roll from 43 mm on: the name in bold, the address lines, then the phone
// ("TEL:" Rotulo wide, the number Largura wide) and the rule at Regua.
struct TClienteBobina {
    const char* nome;
    QString endereco;
    QString bairro;
    double rotulo;
    double largura;
    const char* telefone;
    double regua;
};
void ClienteBobina(platform::report::Band& b, double w, const TClienteBobina& c);

// A new printout with the layout of its format; "Formato de relatório inválido."
// (EArgumentOutOfRangeException) for a format the table does not hold.
framework::TRelatorioPtr NovoRelatorio(
    int formato,
    const std::vector<std::pair<int, std::function<platform::report::ReportDefinition()>>>&
        layouts);

// The company's dataset DBEmpresa with its one row.
std::shared_ptr<platform::report::ReportDataset> DatasetEmpresa(const QStringList& Campos,
                                                                QVector<QVariant> Linha);
// Hands the datasets to the printout with its file name and, when given, its title.
void Publicar(framework::TRelatorio& Relatorio,
              const std::vector<std::shared_ptr<platform::report::ReportDataset>>& Datasets,
              const QString& NomeArquivo, const QString& Titulo = {});

// The page footer of the A4 sheets: the page count and the notice on the right.
void RodapePagina(platform::report::Band& b, double w, const QString& aviso);

// The customer's CPF (11 digits) or CNPJ (14) with its punctuation; anything else as it is.
QString DocumentoFormatado(const QString& d);

}  // namespace blocos_documento

}  // namespace sales
