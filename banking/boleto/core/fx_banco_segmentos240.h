#pragma once

#include "banking/boleto/core/fx_banco_identidade.h"

namespace banking {

// What a CNAB 240 return's file header says differently.
struct CabecalhoRetorno240 {
    bool dataConferida = true;     // the file date read only when its digits are filled
    bool tipoAntesDoNome = false;  // the registration kind set before the name
};

// What a CNAB 240 return's segments T and U say differently.
struct SegmentosRetorno240 {
    bool apenasU = true;  // only a segment U completes a title (else any segment after a T)
    int posNumeroDocumento = 59;
    int lenCarteira = 1;
    int posNossoNumero = 38;
    int lenNossoNumero = 20;
    int posMotivos = 214;
    bool motivosEstritos = false;  // a reason that is not a number stops the reading
    // Without a document number the title takes its nosso número.
    bool numeroDocumentoDoNossoNumero = false;
    bool pagoERecebido = false;  // U: paid at 78 and received at 93 (else received at 78 = paid)
    bool outrasDespesas = true;  // U: other expenses at 108
};

// Base of the layouts whose CNAB 240 return is read in the FEBRABAN frame: the file header
// (bank, document, date and number, the beneficiary's name, document and kind) and the titles
// of segments T and U. Each layout gives only what its own layout says differently.
class TFxBancoSegmentos240 : public TFxBancoIdentificado {
public:
    using TFxBancoIdentificado::TFxBancoIdentificado;

protected:
    // The file header: the bank is checked, then the beneficiary, and the file's date and
    // number taken; when the component reads the beneficiary, its name, CNPJ/CPF and kind.
    // Returns the header line for the layout's own fields.
    LinhaRetorno LerCabecalhoRetorno240(const QStringList& retorno,
                                        const CabecalhoRetorno240& cabecalho);
    // The titles: each segment T opens one, its segment U completes it.
    void LerTitulosRetorno240(const QStringList& retorno, const SegmentosRetorno240& segmentos);
    // The due date, document value and nosso número of a segment T; by default the due date
    // at 74, the value and fee, and the nosso número of `segmentos`.
    virtual void LerSegmentoT240(LinhaRetorno& linha, TFxTitulo& titulo,
                                 const SegmentosRetorno240& segmentos);
};

}  // namespace banking
