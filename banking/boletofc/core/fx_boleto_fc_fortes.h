#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "banking/boleto/core/fx_boleto_fc_class.h"
#include "platform/report/prepared_report.h"

namespace banking {

class TFxTitulo;

// What one slip prints, filled from the component, its beneficiary, the title and the layout.
struct TCamposBoleto {
    QByteArray Logo;
    QString Banco, LocalPagamento, Cedente, EnderecoCedente, DataDocumento, NumeroDocumento,
        EspecieDoc, Aceite, DataProcessamento, UsoBanco, Carteira, Especie, Instrucoes, Vencimento,
        CodigoCedente, NossoNumero, ValorDocumento, Sacado, EnderecoSacado, DocumentoSacado,
        Avalista, EnderecoAvalista, Orientacoes, SoftwareHouse, LinhaDigitavel, CodigoBarras, CIP,
        Pix;
};

// How the prepared slips leave the program: the settings of the print routine.
struct TSaidaBoletoFC {
    QString TituloRelatorio;  // cleared when previewing
    QString TituloTrabalho;   // print-job title: "boleto " + bank name
    QString TituloPreview;    // caption of the preview window when not empty
    QString PrinterName;      // empty: the current printer
    QString ArquivoPdf;       // the preview's PDF export is preset to it
    int NumCopias = 1;        // 0 leaves the printer's copy count alone
    bool MostrarPreview = true;
    bool MostrarSetup = true;
    bool MostrarProgresso = true;
};

// Previews or prints the prepared slips; installed by the windows layer (or by a test).
using TImpressaoBoletoFC =
    std::function<void(const platform::report::PreparedReport&, const TSaidaBoletoFC&)>;

// Tells how far the slips are while they are prepared: `feitos` of `total` titles (0 at the
// start, total at the end).
using TProgressoBoletoFC = std::function<void(int feitos, int total)>;

// Prints, previews or exports the slips of the linked component with the standard layout.
class TFxBoletoFCFortes : public TFxBoletoFCClass {
public:
    TFxBoletoFCFortes() = default;

    // The base checks, then the slips prepared and handed to the output.
    void Imprimir() override;

    // The slips of the titles to print (every title, or only IndiceImprimirIndividual), one
    // page each, in list order. The base checks run first.
    platform::report::PreparedReport Preparar();
    // The settings the output receives for the current print.
    TSaidaBoletoFC Saida() const;
    // The two bands' contents for one title.
    TCamposBoleto PreencherCampos(const TFxTitulo& titulo) const;

    // The output of this object; when empty, the one the windows layer installed.
    TImpressaoBoletoFC Impressao;
    static void DefinirImpressaoPadrao(TImpressaoBoletoFC impressao);
    // The progress shown while preparing when MostrarProgresso is set; when empty, the one
    // the windows layer installed.
    TProgressoBoletoFC Progresso;
    static void DefinirProgressoPadrao(TProgressoBoletoFC progresso);
};

}  // namespace banking
