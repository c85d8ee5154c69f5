#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "products/inventory/store/consultas_inventario.h"

#include <QDate>
#include <memory>

namespace products {

// The legal inventory register ("REGISTRO DE INVENTÁRIO") of one count: the company's header
// with the stock date, one line per item (class, code and description, unit, quantity, unit
// value and total) and the overall total with the number of items.
class TdmRelatorioInventario {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosRelatorioInventario& Dados,
                                      const QDate& DataImpressao) const;
};

// The register's report tab, without filters; one tab per count and print date.
class TfrmRelInventario : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelInventario(QWidget* parent = nullptr);
    // Opens (or shows again) the register of the count under the rights of "btnMovInventario".
    static TfrmRelInventario* AbrirInventario(QWidget* Dono, const QDate& DataImpressao,
                                              int Codigo);
    void Definir(int Codigo, const QDate& DataImpressao);
    int Codigo() const { return FCodigo; }
    QDate DataImpressao() const { return FDataImpressao; }
    // Where the count is read (the program's connection by default; tests replace it).
    void DefinirConsulta(std::unique_ptr<IConsultaRelatorioInventario> Consulta);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    int FCodigo = 0;
    QDate FDataImpressao;
    std::unique_ptr<IConsultaRelatorioInventario> FConsulta;
    TdmRelatorioInventario FRelatorio;
};

inline const QString kSelecioneInventario = QString::fromUtf8("Selecione um inventário.");

}  // namespace products
