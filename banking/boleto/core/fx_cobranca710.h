#pragma once

#include <QString>
#include <QStringList>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/registro_cnab.h"

// What the CNAB 400 layouts with a 710-character detail (C6 Bank and Pefisa, on the same
// correspondent platform) write and read alike: the extension 401-710 of the detail (the
// beneficiary's address, the payer's e-mail, the second and third discounts and the terms of a
// divergent or partial payment), the interest per day rounded by ABNT NBR 5891, the message
// record "2" and the bank's four-digit reason texts.
namespace banking {

class TFxCedente;
class TFxTitulo;

// The detail of 710 characters: the layout's fields 1-400 (`classicos`, in position order)
// followed by the shared extension 401-710 of `titulo` and `cedente`.
QString Detalhe710(const RegistroCnab& registro, const TFxCedente& cedente, const TFxTitulo& titulo,
                   febraban240::Campos classicos);

// The interest per day of positions 161-173: the amount as given for a value per day, else the
// monthly rate, monthly amount or daily rate turned into an amount per day and rounded to 2
// decimals by ABNT NBR 5891; 0 without interest.
double JurosPorDiaAbnt(const TFxTitulo& titulo);

// The fine as a whole percentage of the document for positions 383-384 (an amount given with
// MultaValorFixo goes as its share of the document), rounded half to even.
double MultaPercentualInteiro(const TFxTitulo& titulo);

// The message record "2": four blocks of 80 characters (`blocos`, a missing one blank, what
// exceeds a block left out), the document number, due date and value of the title, and the
// record's sequence.
QString Mensagem710(const RegistroCnab& registro, const TFxTitulo& titulo,
                    const QStringList& blocos, int sequencial);

// A date "ddmmyy" from 1 January 2000 on; before it (or no date) `semData`.
QString DataDesde2000(platform::base::TDateTime data, const QString& semData);

// The text of a four-digit reason of the bank: the occurrence kind's own list first, then the
// list every kind shares; empty when neither has the code.
QString Motivo9000(TFxTipoOcorrencia tipo, int codigo);

}  // namespace banking
