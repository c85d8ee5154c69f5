#pragma once

#include <initializer_list>

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"

#include <QDateTime>

class QFormLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace platform::ui {
class TEditorData;
}
namespace registrations {
class TEditorMoeda;
class TGrupoOpcoes;
class TLookupCodigo;
}  // namespace registrations

namespace finance {

inline const QString kMsgVencimentoMenorEmissao =
    QString::fromUtf8("Data de Vencimento não pode ser menor que a Data de Emissão!");
inline const QString kMsgVencimentoDescontoForaJanela = QString::fromUtf8(
    "Data do Vencimento do Desconto deve ser menor ou igual a Data de Vencimento e maior que a "
    "data de emissão!");

class TVinculoRascunho;

// The edit tab of one title (payable, receivable) over its one-row draft: the "Lançamento"
// group the tab fills in its own order, the groups "Cobrança" and "Informações bancárias",
// the calculated values, the date rules, the interest and discount formats and the refresh of
// the pick lists when the tab becomes active again. The draft's columns carry the tab's prefix
// ("PAG_", "REC_").
class TfrmTituloCadastroAba : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    QLabel* lbCadastro = nullptr;
    QLabel* lbQuitacao = nullptr;
    QLabel* lbPagamento = nullptr;
    QLabel* lbParcelamento = nullptr;
    QLabel* calc_VlrJuros = nullptr;
    QLabel* calc_VlrDescontos = nullptr;
    QLabel* calc_VlrTotal = nullptr;

    // The one-row draft of the title: the editors write into it, the save reads it.
    platform::db::MemoryTable Rascunho;
    TVinculoRascunho* Vinculo = nullptr;
    platform::db::MemoryTable Naturezas;
    platform::db::MemoryTable Documentos;
    platform::db::MemoryTable Bancos;

    void CalcularRascunho();
    void AtualizarAoAtivarAba() override;
    // The field rules: the due date and the discount date (empty when the date may stay), the
    // emission date moving the due date, the formats of the interest and discount types, and
    // leaving the discount for its date.
    QString ValidarData(const QDate& Data) const;
    QString ValidarDataDesconto(const QDate& Data) const;
    void EmissaoAlterada();
    void TipoJuroAlterado();
    void TipoDescontoAlterado();
    void DescontoDeixado();

protected:
    struct TCampos {
        QString Prefixo;               // of the draft's columns and the option groups' names
        QString RotuloBancoPagamento;  // "Banco pagamento", with its asterisk where required
        QString ListaParceiro;         // whose selector list failed to refresh
        bool DicaPercentual = false;   // the value editors' tip "%" for a percentage
    };
    TfrmTituloCadastroAba(QWidget* parent, TCampos Campos);

    // The editors of "Cobrança" and "Informações bancárias".
    struct TCobranca {
        registrations::TEditorMoeda* Juro = nullptr;
        registrations::TEditorMoeda* Desconto = nullptr;
        platform::ui::TEditorData* VencimentoDesconto = nullptr;
        registrations::TGrupoOpcoes* TipoJuro = nullptr;
        registrations::TGrupoOpcoes* TipoTaxaJuro = nullptr;
        registrations::TGrupoOpcoes* TipoDesconto = nullptr;
        registrations::TLookupCodigo* BancoEmissao = nullptr;
        QLineEdit* BancoPagamento = nullptr;
    };
    // Building steps: the "Lançamento" group on the data page (with the read-only labels
    // above made, the tab adds the rows) and, after it, the other two groups.
    QFormLayout* MontarLancamento();
    const TCobranca& MontarCobranca();
    // The same, its editors handed to the tab's own pointers.
    void MontarCobranca(registrations::TEditorMoeda*& Juro, registrations::TEditorMoeda*& Desconto,
                        platform::ui::TEditorData*& VencimentoDesconto,
                        registrations::TGrupoOpcoes*& TipoJuro,
                        registrations::TGrupoOpcoes*& TipoTaxaJuro,
                        registrations::TGrupoOpcoes*& TipoDesconto,
                        registrations::TLookupCodigo*& BancoEmissao, QLineEdit*& BancoPagamento);
    // The rows of the "Lançamento" group, one caption (UTF-8) per editor, in order.
    static void AdicionarLinhas(QFormLayout* Grupo, std::initializer_list<const char*> Rotulos,
                                std::initializer_list<QWidget*> Editores);
    // The tab's editors the shared rules use.
    struct TEditoresTitulo {
        platform::ui::TEditorData* Emissao = nullptr;
        platform::ui::TEditorData* Vencimento = nullptr;
        registrations::TLookupCodigo* Natureza = nullptr;
        registrations::TLookupCodigo* Documento = nullptr;
    };
    // Binds the other two groups to the draft after the tab's own fields: the due dates check
    // against the tab's editors, the emission date moves the due date, the types set the
    // formats.
    void VincularCobranca(const TEditoresTitulo& Editores);
    // The "Lançamento" fields both titles have, bound to the draft's columns of the prefix
    // (the due date checked), then the other two groups as VincularCobranca.
    struct TEditoresLancamento {
        QLineEdit* NumeroDocumento = nullptr;
        registrations::TEditorMoeda* Valor = nullptr;
        platform::ui::TEditorData* Emissao = nullptr;
        platform::ui::TEditorData* Vencimento = nullptr;
        QLineEdit* Historico = nullptr;
        registrations::TLookupCodigo* Natureza = nullptr;
        registrations::TLookupCodigo* TipoDocumento = nullptr;
    };
    void VincularLancamento(const TEditoresLancamento& Editores);
    // Reads the natures, document types and banks and fills their editors.
    void CarregarTodasListas();

    // The read-only part of an opened title; the tab's loading ends here.
    struct TExibicao {
        QString Titulo;
        qint64 Codigo = 0;
        QString Situacao;
        int Parcela = 0;
        int Parcelas = 0;
        QDateTime Cadastro;
        QDateTime Quitacao;
        QDateTime Pagamento;
        int BancoPagamento = 0;
    };
    void ConcluirAbertura(const TExibicao& Exibicao);

    // The calculated fields of the draft, the natures and banks (and the document types when
    // given) read again, and the partner selector's list refreshed.
    virtual void CalcularCampos(platform::db::MemoryTable& Rascunho) = 0;
    virtual void CarregarListas(platform::db::MemoryTable* Documentos) = 0;
    virtual void AtualizarSeletor() = 0;

    bool FCarregando = false;

private:
    void PreencherListas(bool ComDocumentos);
    QString Campo(const char* Nome) const { return FCampos.Prefixo + QLatin1String(Nome); }

    TCampos FCampos;
    QVBoxLayout* FRaiz = nullptr;
    TCobranca FCobranca;
    TEditoresTitulo FEditores;
};

}  // namespace finance
