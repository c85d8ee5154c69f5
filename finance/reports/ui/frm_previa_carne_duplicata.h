#pragma once

#include "finance/receivables/store/carne_duplicata.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include <memory>

namespace finance {

// The amount in words of a note's duplicata laid on its three lines: padded with '#' to 205
// characters when shorter, then a line break before the 68th and the 137th character (67, 67
// and 71 characters).
QString QuebrarValorPorExtensoNota(const QString& Extenso);

// The customer's document as the carnê prints it: "CNPJ: " and the CNPJ mask for more than 11
// digits, "CPF: " and the CPF mask otherwise, nothing when empty.
QString TextoCPFCNPJCarne(const QString& Documento);

// The carnê and duplicata layouts: Carne and CarneNota (a band of 73 mm per instalment: the
// stub and the slip), Duplicata and DuplicataNota (148 mm per instalment). The tables are
// DBEmpresa (one row) and the instalments, with what the layouts print computed here: the
// company's document, registration, postal code and phone as shown, each customer's document
// text, the amount in words and, on a note's carnê, the instalment "01/01" paid in cash.
class TdmRelatoriosCarneDuplicata {
public:
    static platform::report::ReportDefinition Carne(bool Nota);
    static platform::report::ReportDefinition Duplicata(bool Nota);
    // The titles' carnê (words left out) or duplicata (words included).
    framework::TRelatorioPtr Carregar(const TDadosCarneDuplicata& Dados, bool Duplicata) const;
    framework::TRelatorioPtr CarregarCarneNota(const TDadosCarneDuplicata& Dados) const;
    framework::TRelatorioPtr CarregarDuplicataNota(const TDadosCarneDuplicata& Dados) const;

private:
    framework::TRelatorioPtr Preencher(const TDadosCarneDuplicata& Dados, bool Extenso,
                                       bool LayoutNota, platform::report::ReportDefinition Def,
                                       const QString& Nome) const;
};

inline const QString kMsgPrepararImpressaoNota =
    QString::fromUtf8("Não foi possível preparar a impressão da nota de saída.");

// The preview of the carnê or duplicata of the selected titles (menu "btnFinReceber") or of
// an outgoing note (menu "btnMovNFSaida"), generated as soon as the tab shows.
class TfrmPreviaCarneDuplicata : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaCarneDuplicata(QWidget* parent = nullptr);
    // EArgumentException "Selecione os títulos para imprimir." for an empty selection.
    static TfrmPreviaCarneDuplicata* Exibir(const QVector<qint64>& Codigos, bool Duplicata);
    static TfrmPreviaCarneDuplicata* ExibirNota(int Numero, int Serie, bool Duplicata);
    // Prints the note's carnê or duplicata through the print dialog, without a preview.
    static void ImprimirNota(int Numero, int Serie, bool Duplicata);
    // The note's report, loaded and prepared (what ImprimirNota prints).
    static framework::TRelatorioPtr PrepararNota(IConsultaCarneDuplicataNota& Consulta, int Numero,
                                                 int Serie, bool Duplicata);

    void DefinirTitulos(const QVector<qint64>& Codigos, bool Duplicata);
    void DefinirNota(int Numero, int Serie, bool Duplicata);
    // Where the titles are read (the program's connection by default; tests replace it).
    void DefinirConsulta(std::shared_ptr<TConsultaCarneDuplicataFireDAC> Consulta);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<TConsultaCarneDuplicataFireDAC> FConsulta;
    TdmRelatoriosCarneDuplicata FRelatorios;
    QVector<qint64> FCodigos;
    bool FDuplicata = false;
    int FNumeroNota = 0;
    int FSerieNota = 0;
};

}  // namespace finance
