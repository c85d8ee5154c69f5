#pragma once
// The CT-e journeys' steps in the editor tab: a choice picked in a field's list and a value
// typed in a field, named by the field's column (test support).

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include "apps/backoffice/jornada_backoffice.h"
#include "transport/cte/editor/ui/frm_cte_cadastro.h"

namespace backoffice::teste {

// The item of the field's list that starts with `inicio`, chosen as the user chooses it.
inline void EscolherNoCTe(transport::TfrmCTeCadastro& aba, const char* campo,
                          const QString& inicio) {
    auto* c = qobject_cast<QComboBox*>(aba.Editor(QString::fromLatin1(campo)));
    ASSERT_NE(c, nullptr) << campo;
    const int i = c->findText(inicio, Qt::MatchStartsWith);
    ASSERT_GE(i, 0) << campo << " " << inicio.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
    QApplication::processEvents();
}

// The text typed in the field's box.
inline void DigitarNoCTe(transport::TfrmCTeCadastro& aba, const char* campo, const char* texto) {
    Digitar(qobject_cast<QLineEdit*>(aba.Editor(QString::fromLatin1(campo))),
            QString::fromLatin1(texto));
}

}  // namespace backoffice::teste
