#pragma once

#include <QString>
#include <QVector>

#include "banking/boletos/core/dados_titulos_compensados.h"
#include "banking/boletos/ui/relatorio_titulos_compensados.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "framework/startup/store/dtm_conn.h"

namespace banking {

// The preview of a return file's compensated titles, generated as soon as the tab opens.
class TfrmPreviaTitulosCompensados : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaTitulosCompensados(QWidget* parent = nullptr);
    // Opens the preview of the rows under the rights of "btnFinReceber".
    static TfrmPreviaTitulosCompensados* Exibir(const QString& Arquivo,
                                                const QVector<TTituloCompensado>& Linhas);

    void Definir(const QString& Arquivo, const QVector<TTituloCompensado>& Linhas);
    // Where the company is read (the program's definition by default).
    void DefinirConexao(const QString& Definicao) { FDefinicao = Definicao; }

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    QString FArquivo;
    QVector<TTituloCompensado> FLinhas;
    QString FDefinicao = framework::kDefinicaoConexao;
    TdmRelatorioTitulosCompensados FRelatorio;
};

}  // namespace banking
