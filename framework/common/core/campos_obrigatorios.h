#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace framework {

// One required field of a record rule: its label as shown and whether it is filled.
struct TCampoObrigatorio {
    QString Rotulo;
    bool Preenchido = false;
    static TCampoObrigatorio Criar(const QString& ARotulo, bool APreenchido) {
        return {ARotulo, APreenchido};
    }
};

// The labels of the fields not filled, in order.
QStringList CamposNaoPreenchidos(const QVector<TCampoObrigatorio>& Campos);
// "Preencha os campos obrigatórios:" followed by "\r\n• " and the label of each field not
// filled; empty when all are filled.
QString MensagemCamposObrigatorios(const QVector<TCampoObrigatorio>& Campos);

}  // namespace framework
