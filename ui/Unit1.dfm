object Form1: TForm1
  Left = 192
  Top = 107
  Width = 389
  Height = 231
  Caption = 'Výpočet faktoriálu a jeho efektívnosť'
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  object Button1: TButton
    Left = 16
    Top = 64
    Width = 217
    Height = 49
    Caption = 'Rekurzívna verzia'
    Font.Name = 'MS Sans Serif'
    Font.Height = -16
    TabOrder = 0
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 16
    Top = 128
    Width = 217
    Height = 49
    Caption = 'Nerekurzívna verzia'
    Font.Name = 'MS Sans Serif'
    Font.Height = -16
    TabOrder = 1
    OnClick = Button2Click
  end
  object Button3: TButton
    Left = 280
    Top = 22
    Width = 81
    Height = 25
    Caption = '&Porovnať…'
    TabOrder = 6
    TabStop = False
    OnClick = Button3Click
  end
  object LabeledEdit1: TLabeledEdit
    Left = 40
    Top = 24
    Width = 81
    Height = 21
    EditLabel.Caption = 'n (od 1 do 13)'
    LabelSpacing = 3
    TabOrder = 2
  end
  object LabeledEdit2: TLabeledEdit
    Left = 152
    Top = 24
    Width = 121
    Height = 21
    EditLabel.Caption = 'n faktoriál '
    LabelSpacing = 3
    ReadOnly = True
    TabOrder = 3
  end
  object LabeledEdit3: TLabeledEdit
    Left = 240
    Top = 80
    Width = 121
    Height = 21
    EditLabel.Caption = 'čas'
    AccessibleName = 'čas – rekurzívna verzia'
    LabelSpacing = 3
    TabOrder = 4
  end
  object LabeledEdit4: TLabeledEdit
    Left = 240
    Top = 144
    Width = 121
    Height = 21
    EditLabel.Caption = 'čas'
    AccessibleName = 'čas – nerekurzívna verzia'
    LabelSpacing = 3
    TabOrder = 5
  end
end
