#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace banking {

// The items by which a return file names its beneficiary.
enum class ItemBeneficiario { Agencia, Conta, Convenio, Documento };

// One field of a return file that names the beneficiary: the line (0 the file's header),
// the 1-based positions, and the configured value the field must hold. `mensagem` gives the
// words of the refusal when the layout has its own (followed by the file's and the configured
// value), or the whole refusal when it holds the places %1 (the file's value) and %2 (the
// configured one); empty, the item's words. A layout that splits the field gives the place of
// its last part in `posicaoFinal` and `tamanhoFinal`; `valorBruto` keeps the file's blanks in the
// refusal. A layout that names the beneficiary on
// every detail has one field per detail.
struct CampoBeneficiario {
    ItemBeneficiario item;
    int linha;
    int posicao;
    int tamanho;
    QString configurado;
    QString mensagem = {};
    int posicaoFinal = 0;
    int tamanhoFinal = 0;
    // The refusal places the field as the file holds it, blanks and all (the layout's own
    // words always did), not trimmed.
    bool valorBruto = false;
    // Compared even when the file leaves it blank or zero, which then names no beneficiary but
    // one configured blank or zero: for a layout whose file always carries the field, a file
    // holding nothing there is of another beneficiary.
    bool conferidoEmBranco = false;
};

// An item a layout's return does not carry, and where the layout says so.
struct ItemAusente {
    ItemBeneficiario item;
    QString motivo;
};

// A layout's table of the fields of its return that name the beneficiary, and of the items
// it does not carry.
struct TabelaBeneficiarioRetorno {
    std::vector<CampoBeneficiario> campos;
    std::vector<ItemAusente> ausentes;

    bool Traz(ItemBeneficiario item) const;
    // The field of its item, in place of the one the table had.
    void Definir(const CampoBeneficiario& campo);
    // The item is not carried, for the reason given; a field the table had for it goes.
    void Ausente(ItemBeneficiario item, const QString& motivo);
    // The fields the file leaves blank or zero name nothing (the check passes them by): they
    // go, and an item left without a field is one the file does not carry. For a layout that
    // reads files of another form, which hold nothing at its positions.
    void SemCamposEmBranco(const QStringList& linhas);
    // The fields and absent items of `outra` after this table's, each in place of what this
    // table had for its item.
    void Acrescentar(const TabelaBeneficiarioRetorno& outra);
};

// Compares each field of the table with its configured value, before anything of the file is
// taken: letters and digits, leading zeros dropped. A field the file leaves blank or zero
// names nothing and is not compared, unless the table compares it even then. Another value
// refuses the file, the message naming the file's value and the configured one; another agency
// or account names the agency and the account of the same line (where the table has no
// account, its agreement, which a layout keeps in the account's place).
void ConferirBeneficiarioRetorno(const QStringList& linhas,
                                 const TabelaBeneficiarioRetorno& tabela);

// The refusals of a return of another beneficiary, each naming the file's value and the
// configured one: the CNPJ/CPF, the agreement, agency and account together, and a layout's
// own words (e.g. "Código da Empresa do arquivo inválido").
QString RecusaDocumentoRetorno(const QString& arquivo, const QString& configurado);
QString RecusaConvenioRetorno(const QString& arquivo, const QString& configurado);
QString RecusaContaRetorno(const QString& agenciaArquivo, const QString& contaArquivo,
                           const QString& agenciaConfigurada, const QString& contaConfigurada);
QString RecusaComPalavras(const QString& palavras, const QString& arquivo,
                          const QString& configurado);

// The value as it is compared: letters and digits in upper case, without the zeros in front.
QString ValorComparadoBeneficiario(const QString& valor);

}  // namespace banking
