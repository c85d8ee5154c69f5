#pragma once

#include <QString>
#include <QStringList>

#include "dfe/codes/core/conversao.h"
#include "transport/cte/library/dacte/core/folhas_dacte.h"

// The sheet of one CT-e event on an A4 portrait page: the title by the event's type, the CT-e
// it refers to with its issuer and taker when that document is known, the event with the
// authority's reply, the conditions or description of the event, the corrections of a
// correction letter and the footer.

namespace transport::cte {

class TInfEvento;

// The two titles of an event type: line 1 of the title block and the event block's title.
struct TTitulosEvento {
    QString titulo;
    QString tituloEvento;
};
TTitulosEvento TitulosEventoCTe(dfe::TFxTipoEvento tipo);

// The conditions block of an event: its caption and lines; `memo` false for a type outside
// the table (the design caption, no lines).
struct TCondicoesEvento {
    bool memo = false;
    QString legenda = QStringLiteral("CONDICÕES DE USO");
    QStringList linhas;
};
TCondicoesEvento CondicoesEventoCTe(const TInfEvento& evento);

class TfrmCTeDAEventoRLRetrato : public TfrmCTeDAEventoRL {
public:
    platform::report::PreparedReport Preparar() override;
};

}  // namespace transport::cte
