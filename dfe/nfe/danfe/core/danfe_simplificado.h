#pragma once

#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "platform/report/report_definition.h"

// The simplified DANFE on a 90 mm roll (one page as tall as its content): key with its
// barcode(s) and protocol, issuer, general data, recipient with the status line, the items,
// totals, invoice, up to 15 duplicates, approximate taxes and additional information; in label
// mode without items, invoice, duplicates and taxes, with the note total only.

namespace dfe::nfe {

class TfrlDANFeRLSimplificado : public TfrlDANFeRL {
public:
    platform::report::PreparedReport Preparar() override;

    struct Decisoes {
        QString titulo;      // the report title ("NF-e: " + number)
        QString cabecalho;   // "DANFE Simplificado da NF-e" or "... - Etiqueta"
        QStringList barras;  // the key barcodes' texts
        QString descricaoProtocolo, protocolo;
        QString tipoEmissao, status;
        int duplicatas = 0;  // printed
        bool itens = false, fatura = false, tributos = false;
        QString pagamento;  // payment cell of the invoice
    };
    const Decisoes& Decidido() const { return decisoes_; }

private:
    Decisoes decisoes_;
};

// What the simplified and label layouts share.
namespace simplificado {
// Street, number (unless "0"), complement, district, city "/ " state.
QString LinhaEndereco(const QString& xLgr, const QString& nro, const QString& xCpl,
                      const QString& xBairro, const QString& xMun, const QString& UF);
// The status line's text by its rules, in order (empty: hidden).
QString LinhaStatus(const TFxNFeDANFeRL& d, const TNFe& n);
// The key barcodes: the whole key when all digits, else its two halves of 22.
QStringList BarrasChave(const QString& chave);
QString DescricaoProtocolo(const TNFe& n);
QString TextoProtocolo(const TFxNFeDANFeRL& d, const TNFe& n);
// "EMISSÃO NORMAL" or "CONTINGENCIA FS-DA".
QString TipoEmissao(const TNFe& n);
// The issuer's name, address, CNPJ and state registration, and the recipient's name, address,
// CPF/CNPJ and state registration, each on its lines.
QString TextoEmitente(const TFxNFeDANFeRL& d, const TNFe& n);
QString TextoDestinatario(const TNFe& n);
// A text of the roll layouts in layout units at the print's scale, growing with its content
// when asked.
void Texto(platform::report::Band& b, double escala, double x, double y, double w, double h,
           const QString& t, const platform::report::TextStyle& s, bool cresce = false,
           const QString& nome = {});
// A wrapping text style of that size, weight and alignment, Times New Roman by default.
platform::report::TextStyle Fonte(double pontos, bool negrito = false,
                                  platform::report::HAlign h = platform::report::HAlign::Left,
                                  const QString& familia = QStringLiteral("Times New Roman"));
}  // namespace simplificado

}  // namespace dfe::nfe
