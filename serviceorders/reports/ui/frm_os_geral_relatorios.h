#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "framework/startup/store/dtm_conn.h"
#include "serviceorders/reports/core/deslocamentos.h"
#include "serviceorders/reports/core/relatorios_os.h"
#include "serviceorders/reports/ui/relatorios_os_layouts.h"

#include <memory>

class QComboBox;

namespace platform::ui {
class TEditorData;
}

namespace serviceorders {

// What the listing, items and objects tabs share: the current month, the period kind, the
// situation, the payment, the customer and the responsible person ("Todos", "Atendente": every
// user, "Técnico": the technicians only; a person required unless "Todos").
class TfrmRelatorioOSGeralBase : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    TfrmRelatorioOSGeralBase(QWidget* parent, const QStringList& Periodos,
                             const QString& Definicao);

    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    QComboBox* edtPeriodo = nullptr;
    QComboBox* edtSituacao = nullptr;
    QComboBox* edtPagamento = nullptr;
    QComboBox* cbCliente = nullptr;
    QComboBox* edtResponsavel = nullptr;
    QComboBox* cbTecnico = nullptr;

    void AlterarResponsavel();
    // The filter of the editors; a responsible kind without a person raises
    // EArgumentException.
    TFiltroListagemOS Filtro() const;
    // "Situação %s, pagamento %s" and the period of the editors' texts.
    QString TextoSituacaoPagamento() const;
    QString TextoPeriodo() const;

protected:
    void Rotulo(const QString& Texto, QWidget* Editor);
    QString FDefinicao;

private:
    QList<TPessoaDeslocamento> FUsuarios;
};

// "Listagem Geral de OS".
class TfrmOSGeralRelatorio : public TfrmRelatorioOSGeralBase {
    Q_OBJECT
public:
    explicit TfrmOSGeralRelatorio(QWidget* parent = nullptr,
                                  const QString& Definicao = framework::kDefinicaoConexao);
    QString Titulo() const;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelatorioListagemOS FRelatorio;
};

// "Itens de OS Geral": the item type and the product; the closing period forces the closed
// orders.
class TfrmOSGeralRelatorioItens : public TfrmRelatorioOSGeralBase {
    Q_OBJECT
public:
    explicit TfrmOSGeralRelatorioItens(QWidget* parent = nullptr,
                                       const QString& Definicao = framework::kDefinicaoConexao);
    QComboBox* edtTipo = nullptr;
    QComboBox* cbProduto = nullptr;
    void AlterarPeriodo();
    TFiltroItensOS FiltroItens() const;
    QString Titulo() const;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelatorioItensOS FRelatorio;
};

// "Objetos de OS Geral": the period by registration, closing or the object's delivery.
class TfrmOSGeralRelatorioObjetos : public TfrmRelatorioOSGeralBase {
    Q_OBJECT
public:
    explicit TfrmOSGeralRelatorioObjetos(QWidget* parent = nullptr,
                                         const QString& Definicao = framework::kDefinicaoConexao);
    QString Titulo() const;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelatorioObjetosOS FRelatorio;
};

// "Deslocamentos de OS": both dates empty at first (no period), the ordering, the customer,
// the vehicle and any user.
class TfrmOsGeralRelatorioDesloca : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmOsGeralRelatorioDesloca(QWidget* parent = nullptr,
                                         const QString& Definicao = framework::kDefinicaoConexao);
    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    QComboBox* edtPeriodo = nullptr;
    QComboBox* edtOrdenacao = nullptr;
    QComboBox* cbCliente = nullptr;
    QComboBox* cbVeiculo = nullptr;
    QComboBox* cbTecnico = nullptr;
    TFiltroDeslocamentos Filtro() const;
    QString Titulo() const;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    QString FDefinicao;
    TdmRelatorioDeslocamentos FRelatorio;
};

// Opens each report tab under the right of "btnOrdemServicos"; null when refused.
framework::TfrmBasicaRelatorioAba* AbrirRelatorioOSGeral(QWidget* Dono);
framework::TfrmBasicaRelatorioAba* AbrirRelatorioItensOSGeral(QWidget* Dono);
framework::TfrmBasicaRelatorioAba* AbrirRelatorioObjetosOSGeral(QWidget* Dono);
framework::TfrmBasicaRelatorioAba* AbrirRelatorioDeslocamentosOSGeral(QWidget* Dono);

}  // namespace serviceorders
