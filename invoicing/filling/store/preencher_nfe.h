#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "invoicing/filling/core/leitura_preenchimento_nfe.h"
#include "invoicing/filling/store/monofasico_combustivel.h"
#include "platform/base/erro.h"

namespace dfe::nfe {
class TFxNFe;
}

// The filling of an NF-e (model 55, layout 4.00) from one stored outgoing note: every group of
// the document from what the reader hands out, the lines with their taxes and the IBS/CBS
// groups checked against the snapshots stored with them. Nothing is computed but conversions,
// texts and the sums the document needs; an inconsistent note is refused with the system's
// message (framework::EInvalidOpException, EPreenchimentoNFe or the code conversion's error).
namespace invoicing {

// A refusal of the filling that is not an invalid operation (snapshots out of step, the
// groups the library cannot write, an unknown contingency state).
class EPreenchimentoNFe : public platform::base::EErro {
public:
    using EErro::EErro;
};

// The deployment's responsible technician (config.ini [NFE]); left out when the CNPJ is empty.
struct TResponsavelTecnicoNFe {
    QString Cnpj, Contato, Email, Fone;
};

struct TOpcoesPreenchimentoNFe {
    TResponsavelTecnicoNFe ResponsavelTecnico;
    // ide/verProc: the program's file date.
    QString VersaoProcesso;
    // The monophasic ICMS of a fuel by its ANP code.
    std::function<TTributacaoMonofasicaCombustivel(int cProdANP)> LerMonofasico;
    // The moment of issue (empty: the machine's clock); a note stored with its date alone is
    // issued at this time of that day.
    std::function<QDateTime()> Agora;
};

// The program's options: the technician from config.ini [NFE] (`RespTecCNPJ`,
// `RespTecContato`, `RespTecEmail`, `RespTecFone`), the file date and the database lookup.
TOpcoesPreenchimentoNFe OpcoesPreenchimentoNFe(
    const QString& definicao = QStringLiteral("DtmConn_Firebird"));

// Fills one new note of the component's list from the stored note (with `limpar`, the list is
// emptied first). On failure after the note was added, the partly filled note stays in the
// list.
void PreencherNotaFiscalFx(dfe::nfe::TFxNFe& fxNFe, ILeituraPreenchimentoNFe& leitura, bool limpar,
                           const TOpcoesPreenchimentoNFe& opcoes);

}  // namespace invoicing
