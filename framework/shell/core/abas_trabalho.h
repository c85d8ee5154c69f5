#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace framework {

// The main window holds at most this many work tabs (start pages not counted).
inline constexpr int kLimiteAbas = 12;
inline const QString kTituloLimiteAbas = QStringLiteral("Limite de abas abertas");
// "Você atingiu o limite de 12 abas de trabalho. Feche uma aba para abrir outra."
QString MensagemLimiteAbas();

// Whether a window class is one of the start pages, which are not work tabs.
bool PaginaInicial(const QString& nomeClasse);
// The work tabs among the open tabs given by their class names.
int ContarAbasTrabalho(const QStringList& nomesClasse);
// True when that many work tabs are open that no other may be opened.
bool LimiteAbasAtingido(const QStringList& nomesClasse);

// The numbering of the tabs: per caption, the count of windows shown with it during the
// run. Counts never decrease, so a list opened after the first one closed still gets 2.
class TNumeracaoAbas {
public:
    // The number of the next window with that caption.
    int Numerar(const QString& legenda);
    // "%s · %d": the caption, a middle dot and the number.
    static QString Legenda(const QString& legenda, int numero);

private:
    QHash<QString, int> FContagem;
};

}  // namespace framework
