#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include "dfe/codes/core/conversao.h"

class QIODevice;

// The older text reader of the fiscal families (CIOT answers, the NF-e signing step): elements
// are found by searching the text, case-insensitively, inside a "current group" (Grupo) that
// rExtrai narrows level by level.
namespace dfe {

class TLeitor {
public:
    TLeitor();

    QString Arquivo;                // the whole XML text
    QString Grupo;                  // the current group
    bool FloatIsIntString = false;  // decimals written as integers with implied places

    // Lines joined with CR LF (UTF-8, else Latin-1); false when the file cannot be read.
    bool CarregarArquivo(const QString& caminhoArquivo);
    bool CarregarArquivo(QIODevice& stream);

    // The group from the start tag of tagInicio through the item-th end tag of tagFim
    // (default tagInicio), searched in level nivel - 1 (level 0 is Arquivo; levels 1 to 10).
    // It becomes level nivel and Grupo; empty (and Grupo empty) when absent.
    QString rExtrai(int nivel, const QString& tagInicio, const QString& tagFim = QString(),
                    int item = 1);
    // One element of Grupo, converted by kind: text kinds QString (tcStr with references
    // decoded), integers int / qint64, decimals double, dates QDateTime (invalid for an empty
    // text), times QTime. Raises EFxException for non-numeric date and time parts and for the
    // kinds it does not read (tcBool, tcStrOrig, tcNumStr, tcDatUSA, tcBoolStr).
    QVariant rCampo(TFxTipoCampo tipo, const QString& tag, const QString& tagParada = QString());
    QString rCampoCNPJCPF(const QString& tagParada = QString());
    // The value of an attribute of Grupo (case-sensitive name), references decoded.
    QString rAtributo(const QString& atributo, const QString& tag = QString()) const;
    // 1-based position of the last occurrence of subStr in s; 0 when none.
    static int PosLast(const QString& subStr, const QString& s);

    void GroupStore();
    // Grupo := the last stored group (Arquivo when none is stored); removeLast pops it.
    void GroupRestore(bool removeLast = true);

    const QStringList& Nivel() const { return nivel_; }

private:
    QStringList nivel_;
    QStringList group_;
};

// XML character references (&#233; &#xE9;) and the five predefined entities replaced by their
// characters in one pass; anything else is left as written.
QString DecodificarReferenciasXml(const QString& texto);

}  // namespace dfe
