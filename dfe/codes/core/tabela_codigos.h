#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <initializer_list>

// One code table of a document layout: (value, code, text) rows in the order of the layout,
// the value being the member's ordinal. The lookups are the generic StrToEnumerado and
// EnumeradoToStr of conversao.h.

namespace dfe {

struct TLinhaCodigo {
    int valor;
    const char* codigo;
    const char* texto;
};

class TTabelaCodigos {
public:
    explicit TTabelaCodigos(std::initializer_list<TLinhaCodigo> linhas);
    // Rows known only at run time: the codes and their values as parallel lists, without texts.
    TTabelaCodigos(const QStringList& codigos, const QList<int>& valores);

    // The code (or text) of the last row holding the value; empty when none does.
    QString Codigo(int valor) const;
    QString Texto(int valor) const;
    // The value of the first code equal to the text ignoring case (ok true); the first row's
    // value with ok false when no code is equal.
    int Valor(bool& ok, const QString& codigo) const;

    // Indexed tables: the code of the row at the ordinal, and the value of the code that is
    // exactly the text, raising EFxException "Valor string inválido para <tipo>: <codigo>".
    QString CodigoPorOrdem(int ordinal) const;
    int ValorExato(const QString& codigo, const char* tipo) const;
    // The same over the texts: every text in row order, the text at the ordinal, and the value
    // of the text that is exactly the given one (same EFxException when none is).
    const QStringList& Textos() const { return textos_; }
    QString TextoPorOrdem(int ordinal) const;
    int ValorExatoTexto(const QString& texto, const char* tipo) const;

private:
    int ValorExatoEm(const QStringList& lista, const QString& s, const char* tipo) const;

    QStringList codigos_;
    QStringList textos_;
    QVariantList valores_;
};

}  // namespace dfe
