#pragma once
// The preview tabs of a delivery order and the delivery list tab "Relação de Entregas".

#include "sales/deliveries/ui/relatorios_ordem_entrega.h"

#include <functional>

class QComboBox;
class QDateEdit;

namespace sales {

// The preview of one delivery order (no filters, generated as it shows) in the layout and for
// the printer the origin's settings name.
class TfrmPreviaOrdemEntrega : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    TfrmPreviaOrdemEntrega(TOrigemEntrega Origem, QWidget* parent = nullptr);
    // The code and, from [PEDIDO] or [CONDICIONAL], the roll flag and its layout's printer.
    void Configurar(qint64 Codigo, const QString& Definicao = framework::kDefinicaoConexao);
    bool Bobina() const { return FBobina; }
    const QString& Impressora() const { return FImpressora; }
    // The printer of the print button: the configured one when it is installed, else the
    // system's default printer.
    QString ImpressoraDestino() const;
    // The print button: the shown report on ImpressoraDestino, without the printer dialog.
    void ImprimirNaImpressora();
    // How a prepared report is printed on a named printer (empty: the default one); tests
    // replace it.
    using TImpressaoDireta =
        std::function<void(const platform::report::PreparedReport&, const QString& Impressora)>;
    static void DefinirImpressaoDireta(TImpressaoDireta Imprimir);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TOrigemEntrega FOrigem;
    qint64 FCodigo = 0;
    bool FBobina = false;
    QString FImpressora;
    QString FDefinicao = framework::kDefinicaoConexao;
};

class TfrmPreviaOrdemEntregaPedido : public TfrmPreviaOrdemEntrega {
    Q_OBJECT
public:
    explicit TfrmPreviaOrdemEntregaPedido(QWidget* parent = nullptr);
    // Opens the preview for the logged-in user under the menu item "btnPedido".
    static TfrmPreviaOrdemEntregaPedido* Exibir(qint64 Codigo);
};

class TfrmPreviaOrdemEntregaCondicional : public TfrmPreviaOrdemEntrega {
    Q_OBJECT
public:
    explicit TfrmPreviaOrdemEntregaCondicional(QWidget* parent = nullptr);
    // Opens the preview for the logged-in user under the menu item "btnMovCondicional".
    static TfrmPreviaOrdemEntregaCondicional* Exibir(qint64 Codigo);
};

// "Relação de Entregas": "Data inicial" and "Data final" (this month by default) and
// "Cliente" (Esc clears it; empty: every customer).
class TfrmRelacaoEntregas : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelacaoEntregas(QWidget* parent = nullptr,
                                 const QString& Definicao = framework::kDefinicaoConexao,
                                 const QDate& Hoje = QDate::currentDate());
    // Opens the list of an origin (menu "btnPedido" or "btnMovCondicional"); an open list of
    // the same origin is the same tab.
    static TfrmRelacaoEntregas* AbrirPeloMenu(QWidget* Owner, TOrigemEntrega Origem);
    void DefinirOrigem(TOrigemEntrega Origem);
    TOrigemEntrega Origem() const { return FOrigem; }
    // The filter of the controls (customer -1 when empty).
    TFiltroRelacaoEntregas Filtro() const;

    QDateEdit* edInicio = nullptr;
    QDateEdit* edFim = nullptr;
    QComboBox* cbCliente = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TOrigemEntrega FOrigem = TOrigemEntrega::oePedido;
    QString FDefinicao;
    TdmModelosRelacaoEntregas FModelos;
};

}  // namespace sales
