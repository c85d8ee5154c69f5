#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QAbstractButton;

namespace tools::shortcuts {

class TBDAtalhos;
class TFluxoLayout;

// The shortcut bar: one flat 128 x 55 button per shortcut whose product exists, in the
// order the database returns them; a click gives the button's product number.
class TframeBarraAtalhosProdutos : public QWidget {
    Q_OBJECT
public:
    using TOnClickButton = std::function<void(int IdProduto)>;

    explicit TframeBarraAtalhosProdutos(QWidget* parent = nullptr);

    QWidget* flwBotoesAtalho = nullptr;

    void SetBD(TBDAtalhos* bd) { FBD = bd; }
    void SetOnClickButton(TOnClickButton evento) { FOnClickButton = std::move(evento); }
    int CountBotoes() const { return FCountBotoes; }
    QList<QAbstractButton*> Botoes() const;

    // Rebuilds the buttons from the database. Every shortcut gets its button; a colour text
    // that is neither a name nor a number leaves that colour as the control's own and is
    // reported, naming the shortcut and the colour, once the bar is whole.
    void Atualizar();
    void Limpar();
    bool AtalhoJaExiste(int IdProduto) const;

    // Dresses one button: colours from their texts, font, flat look, the caption from the
    // pattern and the picture as its glyph. Returns the colour texts it could not read.
    static QStringList AplicarConfiguracoesBotao(
        QAbstractButton* ABotao, const QString& AProdutoCodigo, const QString& AProdutoDescricao,
        const QString& ACor, const QString& AFontName, int AFontSize, const QString& AFontColor,
        const QByteArray& AImagem, const QString& ADescricaoPersonalizada);

private:
    TBDAtalhos* FBD = nullptr;
    TOnClickButton FOnClickButton;
    TFluxoLayout* FFluxo = nullptr;
    int FCountBotoes = 0;
};

}  // namespace tools::shortcuts
